/*
 * Checks that a check box toggles before its click is heard, that its text follows its state, and
 * that on a smartphone it turns into a ticked entry of the menu. The tests share one skin with
 * three boxes that are red when unchecked and green when checked, and each test adds the boxes
 * that it needs.
 */
#include "skinner/controls/control_check_box.h"
#include "skinner/menu/control_menu_main.h"
#include "tests/skinner/form_fixture.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);

// No box has a position, so the pixel at 5,5 belongs to whichever box is drawn on the form. Only
// two_texts has a text of its own for the checked state.
constexpr std::string_view skin = R"(
    picture red { fill #ff0000 }; picture green { fill #00ff00 }
    style box { Size = 30,10; Normal = red; CheckedNormal = green; Text = "Play" }
    form Main { Size = 100,100; StartPosition = 3
        control MenuMain {}
        control two_texts : box { CheckedText = "Stop" }
        control one_text : box { Checked = 1 }
        control on_form : box { Action = "BUTTON_NO_MENU" } })";

TEST(CheckBox, HasToggledByTheTimeThatItsClickIsHeard)
{
    FormFixture f(skin);
    auto& box = f.add<ControlCheckBox>(u"two_texts");
    Captions heard;
    // Reads the text during the click: "Stop" as the first entry proves that the box had already
    // been checked.
    f.form.handler = [&](const std::string&) { heard.push_back(box.text()); };
    f.run();

    f.tap(box);
    EXPECT_TRUE(box.is_checked());
    EXPECT_EQ(f.pixel({5, 5}), green);
    f.device.press(VK_RETURN);
    EXPECT_EQ(f.pixel({5, 5}), red);

    // Setting the state from code is silent, and a disabled box ignores both tap and
    // perform_click, so heard keeps its two entries.
    box.set_checked(true);
    box.set_enabled(false);
    f.tap(box);
    box.perform_click();
    EXPECT_TRUE(box.is_checked());
    EXPECT_EQ(heard, (Captions{u"Stop", u"Play"}));
}

TEST(CheckBox, ShowsTheTextOfItsState)
{
    FormFixture f(skin);
    auto& same = f.add<ControlCheckBox>(u"one_text");
    EXPECT_TRUE(same.is_checked());
    same.set_checked(false);
    same.set_checked(true);
    // Without a CheckedText both states show the same text.
    EXPECT_EQ(same.text(), u"Play");

    auto& box = f.add<ControlCheckBox>(u"two_texts");
    box.set_checked(true);
    f.change_language("Stop Halt\n");
    EXPECT_EQ(box.text(), u"Halt");

    // Changes the text of the unchecked state while the box is checked, so it shows only after the
    // next change of state.
    box.set_state_text(u"Off", false);
    EXPECT_EQ(box.text(), u"Halt");
    box.set_checked(false);
    EXPECT_EQ(box.text(), u"Off");
    // Replaces the texts of both states at once.
    box.set_text(u"Both");
    box.set_checked(true);
    EXPECT_EQ(box.text(), u"Both");
}

TEST(CheckBox, OnASmartphoneIsATickedMenuEntryUnlessItAsksToStayOnTheForm)
{
    FormFixture f(skin, DeviceKind::Smartphone);
    f.add<ControlMenuMain>(u"MenuMain");
    const auto& box = f.add<ControlCheckBox>(u"two_texts");
    f.add<ControlCheckBox>(u"one_text");
    f.run();
    EXPECT_NE(f.pixel({5, 5}), red);
    // The box is not on the form and has no focus there, so Return does not toggle it.
    f.device.press(VK_RETURN);
    EXPECT_FALSE(box.is_checked());

    f.device.press_right_soft_key();
    EXPECT_FALSE(f.device.shell().popup_items.front().checked);
    // Both entries read "Play" at this point; the first one, two_texts, is taken.
    f.device.choose(u"Play");
    f.device.press_right_soft_key();
    // The second box is checked as well, but has no other text to show.
    EXPECT_EQ(f.device.popup_captions(), (Captions{u"Stop", u"Play"}));
    EXPECT_TRUE(f.device.shell().popup_items.front().checked);
    // Closes the menu, so that Return goes to the form again.
    f.device.press_back();

    // BUTTON_NO_MENU keeps this box on the form, where it takes the focus.
    f.add<ControlCheckBox>(u"on_form");
    f.device.press(VK_RETURN);
    EXPECT_EQ(f.pixel({5, 5}), green);
    EXPECT_EQ(f.events(), (Events{"click two_texts", "click on_form"}));
}

} // namespace
} // namespace skinner

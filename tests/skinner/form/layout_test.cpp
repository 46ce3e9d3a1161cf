/*
 * Tests how the layout turns the sizes and anchors of a skin into positions, and which automatic
 * controls a skin brings into being. The tests load a skin into a FormFixture, then move the form
 * or change the skin, and read the results from the controls. Probe stands in for a control that
 * the program adds itself. Most forms are never run, as layout needs no modal loop.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_panel.h"
#include "skinner/form/layout.h"
#include "skinner/menu/control_menu_main.h"
#include "tests/skinner/form/probe.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

TEST(Layout, AControlFollowsItsAnchorWhenTheFormGrows)
{
    const struct {
        std::string anchor;
        int y;
        int height;
    } cases[] = {
        {"MIN_SIDE", 200, 50}, {"MAX_SIDE", 252, 50}, {"BOTH_SIDE", 200, 102},
        {"RATIO", 238, 60},    {"CENTER", 243, 50},   {"center", 200, 50},
    };
    for (const auto& [anchor, y, height] : cases) {
        SCOPED_TRACE(anchor);
        FormFixture f(R"(form Main { Size = 240,268
                           control a { Position = 5,200; Size = 30,50; AnchorY = ")" +
                      anchor + "\" } }");
        const auto& a = f.add<Probe>(u"a");
        EXPECT_EQ(a.position(), (Point{5, 200}));

        // The width grows as well, but no AnchorX is set, so x and width must stay as they were.
        f.form.move_window({}, {300, 320});
        EXPECT_EQ(a.position(), (Point{5, y}));
        EXPECT_EQ(a.size(), (Point{30, height}));
    }
}

TEST(Layout, NothingScalesInAContainerThatWasDesignedWithoutALength)
{
    for (const Anchor anchor : {Anchor::Ratio, Anchor::Center})
        EXPECT_EQ(anchor_span(anchor, {20, 7}, 0, {100, 50}), (Span{120, 7}));
}

TEST(Layout, ASmartphoneHasADesignSizeOfItsOwn)
{
    for (const DeviceKind kind : all_device_kinds) {
        FormFixture f("form Main { Size = 200,200; SizeNoButtons = 200,150 }", kind);
        EXPECT_EQ(f.form.size().y, kind == DeviceKind::Smartphone ? 150 : 200);
    }
}

TEST(Layout, AStretchingPanelThatNeedsMoreRoomGrowsTheForm)
{
    FormFixture f(R"(
        form Inside { Size = 130,90 }
        form Main { Size = 120,100
            auto Panel p { Size = 100,50; AnchorY = "BOTH_SIDE"; FormTemplate = "Inside" } })");
    // The template is 90 high and the panel 50, so the form gains the missing 40. Across, the
    // panel does not stretch, and both widths stay although the template is 130 wide.
    f.form.place_window();
    EXPECT_EQ(f.form.size(), (Point{120, 140}));
    EXPECT_EQ(f.form.find_control(u"p")->size(), (Point{100, 90}));
}

// What this looks for is overflow, which the sanitizers report.
TEST(Layout, SurvivesTheLargestNumbersThatASkinCanHold)
{
    // The names far and anchor are defined by the lines put in front of this text in the loop.
    // SizeNoButtons makes the form's own design size extreme too, but only on a Smartphone.
    const std::string skin = R"(
        picture red { fill #ff0000 }
        style wild { Position = far; Size = far; BorderMin = far; ZOrder = 2147483647
                     AnchorX = anchor; AnchorY = anchor; Normal = red; Text = "x" }
        form Inside { Size = 1,1; auto Button inner : wild {} }
        form Main { Size = 1,1; SizeNoButtons = far; Position = far; StartPosition = 3
            control MenuMain {}
            auto Button button : wild { Action = "BUTTON_YES" }
            auto Panel panel : wild { FormTemplate = "Inside" } })";
    const std::pair<DeviceKind, std::string> extremes[] = {{DeviceKind::PocketPC, "32767,-32768"},
                                                           {DeviceKind::Smartphone, "32767,32767"}};

    for (const auto& [kind, far] : extremes) {
        for (const std::string anchor : {"BOTH_SIDE", "MAX_SIDE", "RATIO", "CENTER"}) {
            FormFixture f("let far = " + far + "; let anchor = \"" + anchor + "\"" + skin, kind);
            f.add<ControlMenuMain>(u"MenuMain");
            f.run();
            f.device.tap({100, 100});
            f.device.turn_screen();
            f.device.press_left_soft_key();
            // The soft key belongs to the BUTTON_YES control, so its click as the last event shows
            // that the form still works after the tap and the turn.
            EXPECT_EQ(f.events().back(), "click button") << far << " " << anchor;
        }
    }
}

// Counts the panels named a to d in a container and, through their child containers, those below
// them. A control with such an id must have a child container, as the pointer is followed
// unchecked.
int count_panels(Container& container)
{
    int count = 0;
    for (const auto* id : {u"a", u"b", u"c", u"d"}) {
        if (Control* panel = container.find_control(id))
            count += 1 + count_panels(*panel->child_container());
    }
    return count;
}

TEST(AutomaticControls, ATemplateThatContainsItselfComesToAnEnd)
{
    FormFixture f(R"(form Main { Size = 50,50; auto Panel a { FormTemplate = "Main" } })");
    // Nesting stops at nine levels, and a refresh must replace the panels, not add to them.
    EXPECT_EQ(count_panels(f.form), 9);
    f.properties.refresh_skin();
    EXPECT_EQ(count_panels(f.form), 9);

    f.change_skin(R"(
        style again { FormTemplate = "Main" }
        form Main { Size = 50,50
            auto Panel a : again {}; auto Panel b : again {}
            auto Panel c : again {}; auto Panel d : again {} })");
    // Four panels a level would come to 4 + 16 + ... + 4^9 = 349524 over nine levels, so depth
    // alone is not the limit: the total has to be held down as well.
    EXPECT_LT(count_panels(f.form), 1100);
}

TEST(AutomaticControls, FollowTheSkinWhileTheProgramsOwnAreRefreshedInPlace)
{
    FormFixture f(R"(form Main { Size = 100,100
        control own { Size = 10,10 }
        auto Button button {}; auto Frame frame {}; auto Picture picture {}; auto Dial dial {} })");
    const auto& own = f.add<Probe>(u"own");
    EXPECT_TRUE(dynamic_cast<ControlButton*>(f.form.find_control(u"button")));
    EXPECT_TRUE(f.form.find_control(u"frame"));
    EXPECT_TRUE(f.form.find_control(u"picture"));
    // An automatic control of an unknown type is left out, and the rest of the form still loads.
    EXPECT_FALSE(f.form.find_control(u"dial"));

    f.change_skin(
        "form Main { Size = 100,100; control own { Size = 20,30 }; auto Panel panel {} }");
    EXPECT_FALSE(f.form.find_control(u"button"));
    EXPECT_TRUE(dynamic_cast<ControlPanel*>(f.form.find_control(u"panel")));
    // Read through the reference taken before the change: the program's own control is the same
    // object with a new size.
    EXPECT_EQ(own.size(), (Point{20, 30}));
}

} // namespace
} // namespace skinner

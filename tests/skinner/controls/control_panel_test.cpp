/*
 * Checks a panel that fills itself with controls from a form template: their layout, pen, focus,
 * visibility and lifetime. The skin puts the panel on top of a large button, so a tap or a focus
 * change that gets past the panel shows up as an event of that button. One test template nests a
 * second panel, to check that the same holds more than one level deep.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_panel.h"
#include "tests/skinner/controls/painted_box.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

std::string skin(const std::string& panel_properties = {}, const std::string& inside = {})
{
    // The template is 100 wide and the panel 120, so that anchored controls have to move. The
    // second argument ends up inside the template form, the first in the panel itself.
    return plain_skin(R"(
        control outside { Size = 240,180; Normal = yellow; TabOrder = 1 }
        control panel { Position = 20,30; Size = 120,100; ZOrder = 1; FormTemplate = "Inside"
    )" + panel_properties +
                          "}",
                      R"(
        form Inside {
            Size = 100,100
            auto Button first { Position = 5,5; Size = 20,10; Normal = red }
            auto Button second {
                Position = 70,5; Size = 20,10; Normal = green; TabOrder = 1; AnchorX = "MAX_SIDE"
            }
    )" + inside + R"(
        }
        form Deeper { Size = 50,50; auto Button deep { Size = 10,10; Normal = blue } })");
}

// TabOrder 2 places it after both buttons of the template that it is inserted into.
const std::string nested_panel =
    R"(auto Panel nested { Position = 0,50; Size = 50,50; FormTemplate = "Deeper"; TabOrder = 2 })";

struct PanelFixture : FormFixture {
    explicit PanelFixture(const std::string& source)
        : FormFixture(source)
    {
        run();
    }

    // Looks the control up anew on each call, because a new skin may replace the controls inside.
    // The id has to exist, as the result is dereferenced unchecked.
    Control& child(std::u16string_view id) { return *panel.inner().find_control(id); }

    ControlPanel& panel = add<ControlPanel>(u"panel");
    ControlButton& outside = add<ControlButton>(u"outside");
};

TEST(ControlPanelTest, LaysOutItsTemplateWithinItselfAndPassesEventsUp)
{
    PanelFixture fixture(skin());
    EXPECT_EQ(painted_box(fixture, red), (Box{25, 35, 20, 10}));
    // Anchored to the far side, the button keeps its distance from the right edge: 70 + (120 -
    // 100) = 90 in the panel, 110 on the form. At a width of 60 below, it is 70 - 40 = 30.
    EXPECT_EQ(painted_box(fixture, green), (Box{110, 35, 20, 10}));
    fixture.tap(fixture.child(u"second"));
    EXPECT_EQ(fixture.events(), Events{"click second"});

    fixture.panel.set_rect({0, 0}, {60, 100});
    EXPECT_EQ(painted_box(fixture, green), (Box{30, 5, 20, 10}));
    // The preferred size remains that of the skin, whatever set_rect has made of the panel.
    EXPECT_EQ(fixture.panel.preferred_size(), (Point{120, 100}));
}

TEST(ControlPanelTest, OnlyABackgroundStopsThePenAndTheTemplatesWins)
{
    // In the panel this is (60, 70), well below its two buttons.
    const Point bare_spot = {80, 100};
    PanelFixture fixture(skin());
    fixture.tap(bare_spot);
    EXPECT_EQ(fixture.events(), Events{"click outside"});

    fixture.change_skin(skin("Background = blue"));
    EXPECT_EQ(fixture.pixel(bare_spot), blue);
    fixture.tap(bare_spot);
    EXPECT_EQ(fixture.events(), Events{});

    // The template's background is painted over the panel's own.
    fixture.change_skin(skin("Background = blue", "Background = white"));
    EXPECT_EQ(fixture.pixel(bare_spot), white);
}

TEST(ControlPanelTest, WhatTheSkinHidesOrDisablesIsSoInsideFromTheStart)
{
    {
        PanelFixture fixture(skin("Visible = 0"));
        EXPECT_FALSE(fixture.child(u"first").is_visible());
        // Showing the panel must bring its contents back with it, without a change to the controls
        // themselves.
        fixture.panel.set_visible(true);
        EXPECT_NE(painted_box(fixture, red), Box{});
    }
    PanelFixture fixture(skin("Enabled = 0"));
    EXPECT_FALSE(fixture.child(u"first").is_enabled());
    fixture.panel.set_enabled(true);
    fixture.tap(fixture.child(u"first"));
    EXPECT_EQ(fixture.events(), Events{"click first"});
}

TEST(ControlPanelTest, TheFocusWalksThroughItAndOutAndCanBeAskedForFromDeepInside)
{
    PanelFixture fixture(skin("", nested_panel));
    // Return clicks whatever has the focus, so the events spell out the tab order. Tab comes
    // between the clicks, three times for four controls, which leaves the focus on the outer
    // button.
    for (int i = 0; i < 4; ++i) {
        fixture.device.press(VK_RETURN);
        if (i < 3)
            fixture.device.press(VK_TAB);
    }
    EXPECT_EQ(fixture.events(),
              (Events{"click first", "click second", "click deep", "click outside"}));

    Control& deep = *fixture.child(u"nested").child_container()->find_control(u"deep");
    EXPECT_FALSE(deep.has_focus());
    // The request has to pass through both panels to take the focus from the outer button.
    deep.request_focus();
    fixture.device.press(VK_RETURN);
    EXPECT_EQ(fixture.events(), Events{"click deep"});
}

TEST(ControlPanelTest, ARefreshLeavesTheFocusWithTheControlThatHadIt)
{
    PanelFixture fixture(skin());
    fixture.child(u"second").request_focus();
    // The focus has to be carried over the refresh; Return shows where it is afterwards.
    fixture.properties.refresh_skin();
    fixture.device.press(VK_RETURN);
    EXPECT_EQ(fixture.events(), Events{"click second"});
}

TEST(ControlPanelTest, AClickInsideMayDestroyThePanelsAroundIt)
{
    PanelFixture fixture(skin("", nested_panel));
    // The refresh happens while the click of the inner button is still being handled. The second
    // tap, at the same spot, shows that the button works again, and this time the handler removes
    // the outer panel with all it contains.
    fixture.form.handler = [&](const std::string&) { fixture.properties.refresh_skin(); };
    // The nested panel starts at (20, 30 + 50), so this is inside its 10 x 10 button.
    fixture.tap(Point{25, 85});
    fixture.form.handler = [&](const std::string&) { fixture.remove(fixture.panel); };
    fixture.tap(Point{25, 85});

    EXPECT_EQ(fixture.events(), (Events{"click deep", "click deep"}));
    EXPECT_EQ(painted_box(fixture, blue), Box{});
}

} // namespace
} // namespace skinner

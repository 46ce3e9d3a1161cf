#include "platform/windowing/cursor.h"
#include "skinner/controls/control_panel.h"
#include "tests/skinner/form/probe.h"

#include <gtest/gtest.h>

#include <chrono>

namespace skinner {
namespace {

using namespace std::chrono_literals;

// The three probes overlap between x = 40 and x = 50.
constexpr std::string_view skin = R"(
    picture yellow { fill #ffff00 }; picture white { fill #ffffff }
    kind Part { Position = 0,100; Size = 7,8 }
    form Inside { Size = 100,100
        control x { Position = 0,0; Size = 20,20; TabOrder = 1 }
        control y { Position = 0,30; Size = 20,20; TabOrder = 2 } }
    form Main { Size = 240,260; StartPosition = 3; Background = white
        control a { Position = 0,0; Size = 50,50; Color = #ff0000; TabOrder = 1; Cursor = "HAND" }
        control b { Position = 20,0; Size = 50,50; Color = #00ff00; TabOrder = 3 }
        control c { Position = 40,0; Size = 50,50; Color = #0000ff; TabOrder = 2; Focus = yellow }
        control panel { Position = 100,100; Size = 100,100; TabOrder = 9; FormTemplate = "Inside" }
    })";

class ThreeControls : public testing::Test, protected FormFixture {
protected:
    ThreeControls()
        : FormFixture(skin)
    {
        run();
    }

    Probe& a = add<Probe>(u"a");
    Probe& b = add<Probe>(u"b");
    Probe& c = add<Probe>(u"c");
};

TEST_F(ThreeControls, TheTopmostIsSeenAndTakesTheTap)
{
    // The oldest of one z-order is on top.
    EXPECT_EQ(pixel({45, 5}), RGB(255, 0, 0));
    tap({45, 5});
    EXPECT_EQ(a.take_input(), (Events{"down 45,5", "up 45,5"}));

    // The right edge is outside.
    tap({50, 5});
    EXPECT_EQ(b.take_input(), (Events{"down 50,5", "up 50,5"}));

    b.set_z_order(1);
    tap({45, 5});
    EXPECT_EQ(b.take_input().size(), 2);

    b.set_visible(false);
    a.set_visible(false);
    EXPECT_EQ(pixel({25, 5}), RGB(255, 255, 255));
    tap({45, 5});
    EXPECT_EQ(c.take_input().size(), 2);
    EXPECT_EQ(a.take_input(), Events{});
}

TEST_F(ThreeControls, ADisabledOneShieldsThoseBelowIt)
{
    a.set_enabled(false);
    tap({45, 5});
    EXPECT_EQ(form.hover(), nullptr);
    for (Probe* probe : {&a, &b, &c})
        EXPECT_EQ(probe->take_input(), Events{});
}

TEST_F(ThreeControls, ATapFocusesOnlyOneThatWantsTheFocus)
{
    b.set_want_focus(false);
    tap({60, 5});
    EXPECT_TRUE(a.has_focus());
    EXPECT_EQ(b.take_input().size(), 2);

    EXPECT_EQ(pixel({80, 5}), RGB(0, 0, 255));
    tap({80, 5});
    EXPECT_TRUE(c.has_focus());
    EXPECT_EQ(pixel({80, 5}), RGB(255, 255, 0));
}

TEST_F(ThreeControls, ThePressedOneKeepsThePenUntilItIsLifted)
{
    device.pen_down(on_screen({5, 5}));
    device.pen_move(on_screen({80, 5}));
    EXPECT_TRUE(a.is_hovered());
    EXPECT_EQ(device.record().cursor, cursor_from_name(u"HAND"));
    device.pen_up(on_screen({80, -10}));
    EXPECT_EQ(a.take_input(), (Events{"down 5,5", "up 80,-10"}));
    EXPECT_EQ(c.take_input(), Events{});

    device.pen_move(on_screen({80, 5}));
    EXPECT_TRUE(c.is_hovered());
    EXPECT_EQ(device.record().cursor, cursor_from_name(u"ARROW"));
}

TEST_F(ThreeControls, DisablingTheirContainerEndsAPress)
{
    device.pen_down(on_screen({5, 5}));
    device.pen_move(on_screen({6, 7}));
    form.set_enabled(false);
    device.pen_up(on_screen({8, 8}));
    EXPECT_EQ(a.take_input(), (Events{"down 5,5", "up 6,7", "middle_up 6,7", "right_up 6,7"}));
    EXPECT_FALSE(a.is_enabled());
}

TEST_F(ThreeControls, KeysThatTheFocusedOneLeavesMoveTheFocusInTabOrder)
{
    const struct {
        int modifier;
        int key;
        const Probe& focused;
    } steps[] = {
        {0, VK_TAB, c},          {0, VK_DOWN, b},      {0, VK_TAB, a},  {VK_SHIFT, VK_TAB, b},
        {VK_CONTROL, VK_TAB, b}, {VK_MENU, VK_TAB, b}, {0, VK_LEFT, b}, {0, VK_UP, c},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.modifier != 0)
            device.press_with(step.modifier, step.key);
        else
            device.press(step.key);
        EXPECT_EQ(form.focused(), &step.focused);
    }

    c.takes_input = true;
    device.press(VK_DOWN);
    EXPECT_TRUE(c.has_focus());
}

TEST_F(ThreeControls, TheFocusLeavesOneThatCanNoLongerHaveIt)
{
    c.request_focus();
    c.set_visible(false);
    EXPECT_TRUE(a.has_focus());
    a.set_enabled(false);
    EXPECT_TRUE(b.has_focus());
    b.set_want_focus(false);
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_FALSE(form.on_key_down(KeyCode::Tab));

    c.set_visible(true);
    EXPECT_TRUE(c.has_focus());
}

TEST_F(ThreeControls, TheFocusWalksThroughAPanelAndOutAgain)
{
    auto& panel = add<ControlPanel>(u"panel");
    auto& x = add_to<Probe>(panel.inner(), u"x");
    auto& y = add_to<Probe>(panel.inner(), u"y");
    EXPECT_EQ(y.position(), (Point{100, 130}));
    EXPECT_FALSE(x.has_focus());

    x.request_focus();
    EXPECT_TRUE(x.has_focus());
    device.press(VK_DOWN);
    EXPECT_TRUE(y.has_focus());
    device.press(VK_DOWN);
    EXPECT_TRUE(a.has_focus());
    EXPECT_FALSE(x.has_focus() || y.has_focus());
}

TEST_F(ThreeControls, EachHearsOnlyItsOwnTimer)
{
    a.start_timer(0.1);
    b.start_timer(1);
    b.start_timer(0.25);
    device.advance(300ms);
    EXPECT_EQ(a.take_input().size(), 3);
    EXPECT_EQ(b.take_input().size(), 1);
    EXPECT_EQ(c.take_input().size(), 0);

    a.stop_timer();
    device.advance(800ms);
    EXPECT_EQ(a.take_input().size(), 0);
    EXPECT_EQ(b.take_input().size(), 3);
}

TEST_F(ThreeControls, AHandlerMayDestroyThoseWhoseTurnHasNotCome)
{
    // Timers go round from the lowest, which is the newest.
    c.start_timer(0.1);
    c.handler = [&] {
        remove(b);
        remove(c);
    };
    device.advance(300ms);
    EXPECT_EQ(form.find_control(u"b"), nullptr);
    tap({45, 5});
    EXPECT_EQ(a.take_input().size(), 2);
}

TEST_F(ThreeControls, AHandlerMayDestroyThePanelThatItsInputCameThrough)
{
    const std::function<void()> inputs[] = {
        [&] { tap({105, 105}); },       [&] { device.hold(on_screen({105, 105})); },
        [&] { device.press(VK_DOWN); }, [&] { device.type(u"q"); },
        [&] { device.advance(100ms); },
    };
    for (const auto& input : inputs) {
        auto& panel = add<ControlPanel>(u"panel");
        auto& x = add_to<Probe>(panel.inner(), u"x");
        x.set_gestures(true);
        x.start_timer(0.1);
        x.request_focus();
        x.handler = [&] {
            remove(x);
            remove(panel);
        };
        input();
        ASSERT_EQ(form.find_control(u"panel"), nullptr);
    }
}

TEST(Container, PartsOfOneKindShareItAndNeedNoIds)
{
    FormFixture f(skin);
    const auto& first = f.add<Probe>(u"Part", ControlMode::Kind);
    const auto& second = f.add<Probe>(u"Part", ControlMode::Kind);
    const auto& bare = f.add<Control>(u"unknown to the skin", ControlMode::NoSkin);
    f.properties.refresh_skin();
    EXPECT_EQ(first.id(), u"");
    EXPECT_EQ(second.size(), (Point{7, 8}));
    EXPECT_EQ(bare.size(), Point{});
}

TEST(ContainerDeathTest, TwoControlsOfOneIdAreFatal)
{
    const auto add_twice = [] {
        FormFixture f(skin);
        f.add<Probe>(u"a");
        f.add<Probe>(u"a");
    };
    EXPECT_DEATH(add_twice(), "control with id \\{a\\} already exists in container");
}

} // namespace
} // namespace skinner

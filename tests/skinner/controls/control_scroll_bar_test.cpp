#include "skinner/controls/control_scroll_bar.h"
#include "tests/skinner/controls/painted_box.h"
#include "tests/skinner/controls/test_grid.h"

#include <gtest/gtest.h>

#include <limits>

namespace skinner {
namespace {

using namespace std::chrono_literals;

// Between the ends, and less the thumb's borders, there are 128 pixels.
class ControlScrollBarTest : public testing::Test {
protected:
    ControlScrollBarTest() { fixture.run(); }

    static std::string skin(const std::string& shape)
    {
        return plain_skin("control bar : bar { Position = 10,20; Max = 64; Page = 16;" + shape +
                              "}",
                          scroll_bar_kinds);
    }

    Box thumb() { return painted_box(fixture, yellow); }
    POINT at(int y) { return fixture.on_screen({15, y}); }

    FormFixture fixture{skin("Size = 12,152; Vertical = 1")};
    ControlScrollBar& bar = fixture.add<ControlScrollBar>(u"bar");
};

TEST_F(ControlScrollBarTest, KeepsAPageWithinTheRangeAndReportsEachMoveOnce)
{
    bar.scroll_to(60);
    bar.scroll_to(48);
    EXPECT_EQ(bar.scroll_position(), 48);
    bar.scroll_to(-5);
    EXPECT_EQ(bar.scroll_position(), 0);
    EXPECT_EQ(fixture.events(), Events(2, "scroll_changed bar"));

    bar.set_range(0, 5);
    EXPECT_EQ(bar.page(), 5);
    EXPECT_EQ(thumb(), (Box{10, 30, 12, 132}));

    bar.set_range(10, 3);
    EXPECT_EQ(bar.page(), 0);
    EXPECT_EQ(bar.scroll_position(), 10);
    EXPECT_EQ(thumb(), (Box{10, 30, 12, 132}));
}

TEST_F(ControlScrollBarTest, TheThumbShowsThePageAlongEitherAxis)
{
    bar.scroll_to(32);
    EXPECT_EQ(thumb(), (Box{10, 30 + 64, 12, 4 + 32}));
    fixture.change_skin(skin("Size = 152,12"));
    EXPECT_EQ(thumb(), (Box{20 + 64, 20, 4 + 32, 12}));
    fixture.change_skin(skin("Size = 0,12"));
    EXPECT_EQ(thumb(), Box{});
}

TEST_F(ControlScrollBarTest, TheEndsStepAndTheSpacesPageWithoutAClick)
{
    const std::pair<int, int> taps[] = {{165, 1}, {150, 17}, {150, 33},
                                        {25, 32}, {35, 16},  {70, 16}};
    for (const auto& [y, position] : taps) {
        fixture.device.tap(at(y));
        EXPECT_EQ(bar.scroll_position(), position) << y;
    }
    EXPECT_EQ(fixture.events(), Events(5, "scroll_changed bar"));
}

TEST_F(ControlScrollBarTest, AHeldPartRepeatsAfterAPauseUntilItIsReleased)
{
    fixture.device.pen_down(at(165));
    fixture.device.advance(1190ms);
    EXPECT_EQ(bar.scroll_position(), 1);
    fixture.device.advance(410ms);
    EXPECT_EQ(bar.scroll_position(), 4);

    fixture.device.pen_up(at(165));
    fixture.device.advance(500ms);
    EXPECT_EQ(bar.scroll_position(), 4);

    fixture.device.pen_down(at(25));
    bar.set_enabled(false);
    fixture.device.advance(1500ms);
    EXPECT_EQ(bar.scroll_position(), 3);
}

TEST_F(ControlScrollBarTest, TheThumbKeepsItsGripAndStopsAtTheEnds)
{
    fixture.device.pen_down(at(50));
    for (const auto& [y, position] : {std::pair{82, 16}, {260, 48}, {114, 32}, {0, 0}}) {
        fixture.device.pen_move(at(y));
        EXPECT_EQ(bar.scroll_position(), position) << y;
    }
}

TEST_F(ControlScrollBarTest, TheWidestRangeDoesNotOverflow)
{
    using Limits = std::numeric_limits<int>;
    bar.set_range(Limits::min(), Limits::max());
    bar.set_page(0);
    EXPECT_EQ(thumb(), (Box{10, 30 + 64, 12, 5}));

    fixture.device.drag(at(96), at(250));
    fixture.device.tap(at(165));
    EXPECT_EQ(bar.scroll_position(), Limits::max());
    fixture.device.drag(at(160), at(0));
    fixture.device.tap(at(25));
    EXPECT_EQ(bar.scroll_position(), Limits::min());
}

} // namespace
} // namespace skinner

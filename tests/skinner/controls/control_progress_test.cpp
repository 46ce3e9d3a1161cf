#include "skinner/controls/control_progress.h"
#include "tests/skinner/controls/painted_box.h"

#include <gtest/gtest.h>

#include <limits>

namespace skinner {
namespace {

class ControlProgressTest : public testing::Test {
protected:
    ControlProgressTest() { fixture.run(); }

    static std::string skin(int orientation, int track_size = 10)
    {
        return plain_skin("control bar { Position = 20,30; Size = 110,110; Background = blue;"
                          "Progress = red; Track = green; TrackDisabled = yellow; TrackSize = " +
                          std::to_string(track_size) +
                          "; Orientation = " + std::to_string(orientation) + "}");
    }

    FormFixture fixture{skin(3)};
    ControlProgress& bar = fixture.add<ControlProgress>(u"bar");
};

TEST_F(ControlProgressTest, FillsFromEachEdgeAndSeeksToWhereTheTrackIs)
{
    struct Case {
        int orientation;
        Box progress, track, background;
    };
    const Case cases[] = {
        {0, {20, 30, 110, 25}, {20, 55, 110, 10}, {20, 65, 110, 75}},
        {1, {105, 30, 25, 110}, {95, 30, 10, 110}, {20, 30, 75, 110}},
        {2, {20, 115, 110, 25}, {20, 105, 110, 10}, {20, 30, 110, 75}},
        {3, {20, 30, 25, 110}, {45, 30, 10, 110}, {55, 30, 75, 110}},
    };
    bar.set_position(0.25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        fixture.change_skin(skin(c.orientation));
        EXPECT_EQ(painted_box(fixture, red), c.progress);
        EXPECT_EQ(painted_box(fixture, green), c.track);
        EXPECT_EQ(painted_box(fixture, blue), c.background);

        fixture.form.seek_fraction = -1;
        fixture.tap(Point{c.track[0] + c.track[2] / 2, c.track[1] + c.track[3] / 2});
        EXPECT_EQ(fixture.form.seek_fraction, 0.25);
    }

    bar.set_enabled(false);
    EXPECT_EQ(painted_box(fixture, yellow), cases[3].track);
}

TEST_F(ControlProgressTest, WithoutAnOrientationOrRoomToMoveItSeeksToTheStart)
{
    bar.set_position(0.5);
    fixture.change_skin(skin(4));
    EXPECT_EQ(painted_box(fixture, blue), box_of(bar));
    EXPECT_EQ(painted_box(fixture, green), Box{});
    EXPECT_EQ(bar.fraction_at({100, 100}), 0.0);

    fixture.change_skin(skin(3, 110));
    EXPECT_EQ(bar.fraction_at({100, 100}), 0.0);
}

TEST_F(ControlProgressTest, KeepsItsPositionWithinBoundsAndReportsOnlyChanges)
{
    bar.set_position(1.7);
    bar.set_position(1.0);
    EXPECT_EQ(bar.fraction(), 1.0);
    EXPECT_EQ(fixture.events(), Events{"value_changed bar"});

    for (const double below : {-0.2, std::numeric_limits<double>::quiet_NaN()}) {
        bar.set_position_in_range(100, 300, 150);
        EXPECT_EQ(bar.fraction(), 0.25);
        bar.set_position(below);
        EXPECT_EQ(bar.fraction(), 0.0);
    }
    bar.set_position_in_range(10, 10, 15);
    EXPECT_EQ(bar.fraction(), 0.0);
}

TEST_F(ControlProgressTest, SeeksOnlyDuringASinglePressAndLeavesThePositionToTheListener)
{
    fixture.device.pen_move(fixture.on_screen({60, 50}));
    EXPECT_EQ(fixture.events(), Events{});

    fixture.device.drag(fixture.on_screen({60, 50}), fixture.on_screen({200, 200}));
    EXPECT_EQ(fixture.form.seek_fraction, 1.0);
    EXPECT_EQ(bar.fraction(), 0.0);

    fixture.events();
    fixture.device.pen_move(fixture.on_screen({70, 50}));
    fixture.device.double_tap(fixture.on_screen({70, 50}));
    EXPECT_EQ(fixture.events(), Events{"seek bar"});
}

TEST_F(ControlProgressTest, AChangeRepaintsTheBarAlone)
{
    fixture.device.screen();
    fixture.device.record().shown_areas.clear();
    bar.set_position(0.5);
    fixture.device.screen();

    const POINT corner = fixture.on_screen(bar.position());
    EXPECT_EQ(fixture.device.record().shown_areas,
              (std::vector{make_rect({corner.x, corner.y}, bar.size())}));
}

} // namespace
} // namespace skinner

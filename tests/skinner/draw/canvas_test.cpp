#include "platform/gdi/device_context.h"
#include "skinner/draw/canvas.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>

namespace skinner {
namespace {

TEST(Canvas, EachClipNarrowsTheOneBelowUntilItIsPopped)
{
    platform::Bitmap screen(6, 3);
    platform::DeviceContext dc(screen);
    Canvas canvas(&dc, {1, 1}, {4, 2});
    const auto flood = [&](Color color) { canvas.fill_rect({-9, -9}, {INT_MAX, INT_MAX}, color); };

    canvas.push_clip({3, 0}, {9, 2});
    canvas.push_clip({0, 0}, {2, 9});
    flood({255, 255, 255});
    EXPECT_TRUE(test::inked_area(screen).empty());

    canvas.pop_clip();
    flood({255, 0, 0, 77});
    EXPECT_EQ(test::to_sketch(screen), (test::Sketch{"......", "...RR.", "......"}));

    canvas.pop_clip();
    flood({0, 0, 255});
    EXPECT_EQ(test::to_sketch(screen), (test::Sketch{"......", ".BBBB.", ".BBBB."}));
}

} // namespace
} // namespace skinner

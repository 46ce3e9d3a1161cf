/*
 * Draws on small bitmaps through device contexts and checks the resulting pixels, with the
 * contexts' origin, bounds and clipping applied on the way. Coordinates near the limits of int are
 * mixed in, since adding an origin or scaling them can overflow. The last tests cover which
 * contexts accept a bitmap and which sizes are refused.
 */
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>

namespace platform {
namespace {

using test::Sketch;
using test::to_bitmap;
using test::to_sketch;

TEST(Raster, OperationsCombineTheColoursAndLeaveTheFourthByte)
{
    // 0x0A and 0x0C give 0x0E by OR and 0x08 by AND. The fourth bytes 0xA5 and 0x5A share no bits,
    // so combining them would show as 0xFF or 0x00.
    const std::pair<RasterOperation, Pixel> cases[] = {
        {SRCCOPY, 0x5A0A0A0A}, {SRCPAINT, 0x5A0E0E0E}, {SRCAND, 0x5A080808}};
    for (const auto& [operation, expected] : cases) {
        Bitmap source(1, 1, 0xA50A0A0A);
        Bitmap target(1, 1, 0x5A0C0C0C);
        DeviceContext from(source);
        DeviceContext to(target);
        BitBlt(&to, 0, 0, 1, 1, &from, 0, 0, operation);
        EXPECT_EQ(target.at(0, 0), expected) << operation;

        FillRect(&to, target.bounds(), RGB(1, 2, 3));
        // RGB keeps red in the lowest byte while a pixel keeps it in the third, so the channels
        // change places on the way in and again in GetPixel.
        EXPECT_EQ(target.at(0, 0), 0x5A010203U);
        EXPECT_EQ(GetPixel(&to, 0, 0), RGB(1, 2, 3));
    }
}

TEST(Raster, AContextDrawsFromItsOriginAndNeverOutsideItsBounds)
{
    Bitmap screen(5, 3);
    DeviceContext dc(screen, {1, 1}, {1, 1, 4, 9});
    // The clip is relative to the origin {1, 1}: its columns from 1 on are screen columns from 2
    // on, and the bounds end them before 4.
    IntersectClipRect(&dc, {1, 0, 9, 1});
    FillRect(&dc, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, RGB(255, 0, 0));
    EXPECT_EQ(to_sketch(screen), (Sketch{".....", "..RR.", "....."}));

    // Dropping the clip leaves the bounds in force, so column 4 of the screen stays empty.
    SelectClipRgn(&dc, nullptr);
    FillRect(&dc, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, RGB(0, 0, 255));
    EXPECT_EQ(to_sketch(screen), (Sketch{".....", ".BBB.", ".BBB."}));
    EXPECT_EQ(GetPixel(&dc, 4, 0), CLR_INVALID);
}

TEST(Raster, AStretchShowsOnlyWhatLiesInsideBothSurfaces)
{
    // Column i of the stretched picture shows source column source_x + i * source_width / width,
    // rounded down. For {-3, 8, 0, 4} the first column in sight is i = 3, so 3 * 4 / 8 = 1 gives
    // 'b'. With a width of INT_MAX that product no longer fits in 32 bits.
    const struct {
        int x, width, source_x, source_width;
        const char* expected;
    } cases[] = {
        {1, 4, 0, 4, ".abcd."},
        {-2, 4, 0, 4, "cd...."},
        {0, 6, -1, 6, ".abcd."},
        {0, 6, 1, 2, "bbbccc"},
        {0, 5, 0, 2, "aaabb."},
        {0, 2, 0, 4, "ac...."},
        {-3, 8, 0, 4, "bccdd."},
        {0, 6, 3, 2, "ddd..."},
        {0, 5, -1, 2, "...aa."},
        {4, -2, 0, 4, "......"},
        {0, 6, 0, 0, "......"},
        {INT_MAX, INT_MAX, 0, 4, "......"},
        {-INT_MAX / 2, INT_MAX, 0, 4, "bccccc"},
        {0, 6, INT_MIN, INT_MAX, "......"},
    };
    Bitmap source = to_bitmap({"abcd"});
    DeviceContext from(source);
    for (const auto& [x, width, source_x, source_width, expected] : cases) {
        Bitmap target(6, 2);
        DeviceContext to(target);
        StretchBlt(&to, x, 0, width, 2, &from, source_x, 0, source_width, 1, SRCCOPY);
        EXPECT_EQ(to_sketch(target), (Sketch{expected, expected})) << x << " " << width;
    }
}

TEST(Raster, OnlyAMemoryContextTakesABitmap)
{
    Bitmap screen(480, 640);
    DeviceContext screen_dc(screen);
    const auto memory = CreateCompatibleDC(&screen_dc);
    const auto buffer = CreateCompatibleBitmap(&screen_dc, 240, 320);
    // No bitmap is selected yet, so this fill has nothing to draw on and must do no harm.
    FillRect(memory.get(), {0, 0, 9, 9}, RGB(255, 0, 0));

    EXPECT_FALSE(SelectObject(&screen_dc, buffer.get()));
    EXPECT_TRUE(SelectObject(memory.get(), buffer.get()));
    EXPECT_EQ(GetDeviceCaps(memory.get(), VERTRES), 320);
    EXPECT_EQ(GetDeviceCaps(memory.get(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(&screen_dc, LOGPIXELSX), 192);
}

TEST(Raster, NoBitmapIsMadeOfAnEmptyOrAbsurdSize)
{
    // 10,001 by 1 has one side too long, while 5000 by 5000 is refused for its 25 million pixels.
    for (const SIZE size : {SIZE{0, 1}, {-1, -1}, {10'001, 1}, {5000, 5000}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(CreateDIBSection(size.cx, size.cy), nullptr) << size.cx;
}

} // namespace
} // namespace platform

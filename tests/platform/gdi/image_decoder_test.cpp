/*
 * Feeds BMP, GIF, PNG and JPEG files, built in memory by the test helpers, to the decoders and
 * compares the pictures that come back. Small pictures are written as sketches, one letter for a
 * pixel, and turned into bitmaps and back. The first tests read well-formed files, the later ones
 * files that lie, are too large, are cut short or have a changed byte. For those the decoders must
 * give either no bitmap or a usable one.
 */
#include "base/byte_order.h"
#include "platform/gdi/image_decoder.h"
#include "tests/support/byte_writer.h"
#include "tests/support/picture_builder.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using test::Bytes;
using test::Sketch;
using test::to_bitmap;
using test::to_sketch;

// Ten wide, so that a row of most depths needs padding.
const Sketch two_colors = {"R........R", ".RRR......", "........R."};
// Nine rows give the first pass of an interlaced GIF two rows, 0 and 8. Five pixels at 4 bits take
// 20 bits, so a BMP row is padded to 32.
const Sketch five_colors = {"R#G.B", "BRR..", "#####", "G...G", ".R.B.",
                            "BBBB#", "#.#.#", "GGRRB", "R...."};

// decode_png is tried first and decode_image takes what it refuses, so a damaged PNG passes
// through both.
std::unique_ptr<Bitmap> decode_any(std::span<const std::uint8_t> file)
{
    std::unique_ptr<Bitmap> bitmap = decode_png(file);
    return bitmap ? std::move(bitmap) : decode_image(file);
}

// A file that is refused gives an empty sketch, so a comparison fails with a message instead of
// following a null pointer.
Sketch decoded(const Bytes& file)
{
    const std::unique_ptr<Bitmap> bitmap = decode_any(file);
    return bitmap ? to_sketch(*bitmap) : Sketch{};
}

std::vector<Bytes> one_of_each_format()
{
    const Bitmap bitmap = to_bitmap(five_colors);
    return {test::build_bmp(bitmap, 4), test::build_gif(bitmap), test::build_png(bitmap),
            test::build_jpeg(bitmap)};
}

TEST(ImageDecoder, ReadsABmpOfEveryDepthInBothDirections)
{
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
        for (const auto order : {test::RowOrder::BottomUp, test::RowOrder::TopDown}) {
            const Sketch& sketch = bits == 1 ? two_colors : five_colors;
            EXPECT_EQ(decoded(test::build_bmp(to_bitmap(sketch), bits, order)), sketch) << bits;
        }
    }
}

TEST(ImageDecoder, ReadsABmpWithBitFieldsAndAGapBeforeItsPixels)
{
    test::ByteWriter file;
    // The pixels start at 70: 14 bytes of file header, 40 of info header, 12 of colour masks and a
    // gap of 4. The file size is left at 0, which must not matter.
    file.text("BM").u32(0).u32(0).u32(70);
    file.u32(40).u32(2).u32(2).u16(1).u16(16).u32(3).zeros(20);
    file.u32(0xF800).u32(0x07E0).u32(0x001F).zeros(4);
    // Rows are stored from the bottom up, so blue and white come first and show as the second row.
    // Two pixels of 16 bits fill 4 bytes and need no padding.
    file.u16(0x001F).u16(0xFFFF).u16(0xF800).u16(0x07E0);
    EXPECT_EQ(decoded(file.result()), (Sketch{"RG", "B#"}));
}

TEST(ImageDecoder, ABmpWhoseHeaderLiesGivesNoBitmap)
{
    // The offsets are those of the BMP headers: 10 for the start of the pixels, 14 header size, 18
    // width, 22 height, 28 depth and 30 compression. The lowest height has no positive counterpart
    // in 32 bits, so its sign cannot simply be turned.
    const struct {
        const char* lie;
        int offset;
        std::int64_t value;
    } cases[] = {
        {"pixels inside the header", 10, 20},
        {"no room for a palette", 10, 54},
        {"pixels past the end", 10, 0xFFFFFFFF},
        {"short header", 14, 12},
        {"header past the end", 14, 0xFFFFFFF8},
        {"no width", 18, 0},
        {"negative width", 18, -5},
        {"huge width", 18, 0x7FFFFFFF},
        {"no height", 22, 0},
        {"a row more than there is", 22, 10},
        {"lowest height", 22, 0x80000000},
        {"no depth", 28, 0},
        {"odd depth", 28, 3},
        {"compressed", 30, 2},
        {"bit fields with a palette", 30, 3},
    };
    for (const auto& [lie, offset, value] : cases) {
        Bytes file = test::build_bmp(to_bitmap(five_colors), 4);
        // Four bytes are written each time. The depth has two, so a case at offset 28 also
        // overwrites the low half of the compression. The cast wraps -5 to its 32-bit pattern.
        liba::store_little_endian(&file[offset], static_cast<std::uint32_t>(value));
        EXPECT_EQ(decode_bmp(file), nullptr) << lie;
    }
}

TEST(ImageDecoder, ReadsAGifWhetherOrNotItIsInterlaced)
{
    for (const auto interlace : {test::Interlace::No, test::Interlace::Yes})
        EXPECT_EQ(decoded(test::build_gif(to_bitmap(five_colors), interlace)), five_colors);
}

TEST(ImageDecoder, APngKeepsItsAlphaInTheFourthByte)
{
    const Bitmap translucent(3, 2, 0x40102030);
    // The fourth byte 0x40 returns when the file is built with it as alpha; without it the same
    // pixels come back opaque, as 0xFF.
    EXPECT_EQ(*decode_png(test::build_png(translucent, test::PngAlpha::FourthByte)), translucent);
    EXPECT_EQ(*decode_png(test::build_png(translucent)), Bitmap(3, 2, 0xFF102030));
    EXPECT_EQ(decoded(test::build_png(to_bitmap(five_colors))), five_colors);
}

TEST(ImageDecoder, AJpegComesBackNearlyAsItWas)
{
    Bitmap original(20, 32, 0xC08040);
    // The lower 16 of the 32 rows get the second colour, so the edge between the colours falls on
    // a block boundary and does not blur either half. A width of 20 leaves the last column, which
    // is compared below, in a partly filled block.
    std::ranges::fill(original.pixels().last(20 * 16), 0x2060E0);
    const std::unique_ptr<Bitmap> bitmap = decode_image(test::build_jpeg(original));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->bounds(), original.bounds());
    for (const int y : {0, 31}) {
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(bitmap->at(19, y) >> shift & 0xFF, original.at(19, y) >> shift & 0xFF, 2);
    }
}

TEST(ImageDecoder, APictureTooLargeForABitmapGivesNone)
{
    const Bitmap wide(Bitmap::max_side + 1, 1);
    for (const Bytes& file : {test::build_bmp(wide), test::build_gif(wide), test::build_png(wide),
                              test::build_jpeg(wide)})
        EXPECT_EQ(decode_any(file), nullptr);
}

TEST(ImageDecoder, ATruncatedFileGivesTheWholePictureOrNone)
{
    for (const Bytes& file : one_of_each_format()) {
        const Bitmap whole = *decode_any(file);
        for (std::size_t size = 0; size < file.size(); ++size) {
            // The start is copied to a buffer of its own, so a read past the cut leaves that
            // buffer instead of finding the rest of the file.
            const auto bitmap = decode_any(Bytes(file.begin(), file.begin() + size));
            EXPECT_TRUE(!bitmap || *bitmap == whole) << file[0] << " cut to " << size;
        }
    }
}

// The sanitizers are the judge of this one.
TEST(ImageDecoder, ChangingAnyByteIsSafe)
{
    for (const Bytes& file : one_of_each_format()) {
        for (std::size_t i = 0; i < file.size(); ++i) {
            // 0x01 changes the lowest bit and 0xFF turns all eight. A changed byte may still make
            // a valid file with other colours, so the picture itself is not compared.
            for (const int flipped : {0x01, 0xFF}) {
                Bytes damaged = file;
                damaged[i] ^= static_cast<std::uint8_t>(flipped);
                const auto bitmap = decode_any(damaged);
                EXPECT_TRUE(!bitmap || !bitmap->bounds().empty());
            }
        }
    }
}

} // namespace
} // namespace platform

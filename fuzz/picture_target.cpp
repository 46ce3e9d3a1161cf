// A picture file of any format, decoded as the skin's pictures are.

#include "fuzz/target.h"
#include "platform/gdi/image_decoder.h"
#include "tests/support/picture_builder.h"
#include "tests/support/sketch.h"

namespace fuzz {

namespace {

using test::RowOrder;

// Ten wide, so that a row of most depths needs padding, and nine high, so that an interlaced GIF
// fills each of its passes. A 1-bit palette holds the first.
const test::Sketch two_colors = {"R........R", ".RRR......", "........R.",
                                 "RRRRRRRRRR", "R.R.R.R.R.", "..........",
                                 "R.........", "RR........", "R........R"};
const test::Sketch many_colors = {"R#G.Bab.cd", "BRR..efgh.", "#####ijklm",
                                  "G...Gnopqr", ".R.B.stuvw", "BBBB#xyz..",
                                  "#.#.#....R", "GGRRB#####", "R....GGGGG"};

} // namespace

std::vector<test::Bytes> seeds()
{
    const platform::Bitmap bitmap = test::to_bitmap(many_colors);
    std::vector<test::Bytes> files = {test::build_bmp(test::to_bitmap(two_colors), 1),
                                      test::build_bmp(test::to_bitmap(two_colors), 4)};
    for (const int bits : {8, 16, 24, 32})
        files.push_back(test::build_bmp(bitmap, bits));
    files.push_back(test::build_bmp(bitmap, 8, RowOrder::TopDown));
    files.push_back(test::build_gif(bitmap));
    files.push_back(test::build_gif(bitmap, test::Interlace::Yes));
    files.push_back(test::build_jpeg(bitmap));
    files.push_back(test::build_png(bitmap));
    files.push_back(test::build_png(bitmap, test::PngAlpha::FourthByte));
    return files;
}

void run(test::Bytes input)
{
    // A skin's picture is tried as a PNG first, and then as whatever its content says.
    if (!platform::decode_png(input))
        platform::decode_image(input);
}

} // namespace fuzz

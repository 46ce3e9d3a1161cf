// A picture file of any format, decoded as the skin's pictures are.

#include "fuzz/target.h"
#include "platform/gdi/image_decoder.h"
#include "tests/support/picture_builder.h"
#include "tests/support/sketch.h"

#include <algorithm>
#include <span>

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

// A hostile file has the right checksums, but a mutated one would never get past them: this puts
// those of a PNG's chunks right.
void sign_png_chunks(std::span<std::uint8_t> file)
{
    constexpr std::size_t signature_size = 8;
    constexpr std::size_t frame_size = 12; // the length, the type and the checksum
    for (file = file.subspan(std::min(signature_size, file.size())); file.size() >= frame_size;) {
        const std::size_t length =
            std::size_t{file[0]} << 24 | file[1] << 16 | file[2] << 8 | file[3];
        if (length > file.size() - frame_size)
            return;

        std::uint32_t crc = 0xFFFFFFFF;
        for (const std::uint8_t byte : file.subspan(4, length + 4)) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1) * 0xEDB88320;
        }
        for (int i = 0; i < 4; ++i)
            file[length + 8 + i] = static_cast<std::uint8_t>(~crc >> (24 - 8 * i));
        file = file.subspan(length + frame_size);
    }
}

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
    sign_png_chunks(input);

    // A skin's picture is tried as a PNG first, and then as whatever its content says.
    if (!platform::decode_png(input))
        platform::decode_image(input);
}

} // namespace fuzz

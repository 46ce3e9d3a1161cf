/*
 * Encodes a bitmap in memory as a BMP, GIF, JPEG or PNG file. The BMP is laid out field by field,
 * while giflib, libjpeg and libpng write the others. Palette and indexed_row serve the GIF and the
 * BMP of up to 8 bits: the first gives the colour table, the second looks pixels up in it.
 * rgb_bytes supplies the JPEG and PNG encoders with samples.
 */
#include "tests/support/picture_builder.h"

#include "tests/support/byte_writer.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <numeric>
#include <stdexcept>

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace test {

namespace {

using platform::Bitmap;
using platform::Pixel;

// A bitmap's colours in the order in which they first appear, padded with black.
class Palette {
public:
    Palette(const Bitmap& bitmap, std::size_t size)
    {
        for (const Pixel pixel : bitmap.pixels()) {
            // index_of answers the size of the list for a colour that is not in it yet, so
            // equality here means a new colour.
            if (index_of(pixel) == colors_.size())
                colors_.push_back(pixel & platform::color_bits);
            // Checked after each pixel, so with a size of 2 the third distinct colour throws at
            // once.
            if (colors_.size() > size)
                throw std::invalid_argument("too many colours for the palette");
        }
        colors_.resize(size);
    }

    const std::vector<Pixel>& colors() const { return colors_; }

    // The fourth byte is masked off, so pixels that differ in nothing else share an entry. A
    // missing colour gives the size of the list, not an error.
    std::size_t index_of(Pixel pixel) const
    {
        return std::ranges::find(colors_, pixel & platform::color_bits) - colors_.begin();
    }

private:
    std::vector<Pixel> colors_;
};

// The cast keeps the lowest eight bits of what is left: 0x123456 shifted by 8 gives 0x34.
std::uint8_t byte_at(std::size_t value, int shift)
{
    return static_cast<std::uint8_t>(value >> shift);
}

Bytes rgb_bytes(std::span<const Pixel> pixels, PngAlpha alpha = PngAlpha::None)
{
    Bytes bytes;
    for (const Pixel pixel : pixels) {
        for (const int shift : {16, 8, 0})
            bytes.push_back(byte_at(pixel, shift));
        if (alpha == PngAlpha::FourthByte)
            bytes.push_back(byte_at(pixel, 24));
    }
    return bytes;
}

// Packs indices from the highest bits of a byte downwards. With 4 bits, indices 1 and 2 become
// 0x12: the first is shifted by 4, the second by 0.
Bytes indexed_row(std::span<const Pixel> pixels, int bits, const Palette& palette)
{
    // Rounds up to whole bytes: three pixels of 1 bit take (3 + 7) / 8 = 1 byte.
    Bytes row((pixels.size() * bits + 7) / 8);
    int bit = 0;
    for (const Pixel pixel : pixels) {
        row[bit / 8] |= byte_at(palette.index_of(pixel) << (8 - bits - bit % 8), 0);
        bit += bits;
    }
    return row;
}

Bytes direct_row(std::span<const Pixel> pixels, int bits)
{
    Bytes row;
    for (Pixel pixel : pixels) {
        // Keeps the top five bits of each channel and closes the gaps, so red 0xFF0000 becomes
        // 0x7C00 and blue 0x0000FF becomes 0x1F.
        if (bits == 16)
            pixel = (pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x3E0) | (pixel >> 3 & 0x1F);
        // Lowest byte first, which gives blue, green, red for 24 bits.
        for (int shift = 0; shift < bits; shift += 8)
            row.push_back(byte_at(pixel, shift));
    }
    return row;
}

// The write callback for giflib. UserData is the pointer handed to EGifOpen, and a return value
// other than the count would be taken as a failed write.
int append_to_file(GifFileType* gif, const GifByteType* bytes, int count)
{
    std::copy_n(bytes, count, std::back_inserter(*static_cast<Bytes*>(gif->UserData)));
    return count;
}

} // namespace

Bytes build_bmp(const Bitmap& bitmap, int bits, RowOrder order)
{
    const bool indexed = bits <= 8;
    const Palette palette = indexed ? Palette(bitmap, std::size_t{1} << bits) : Palette({}, 0);
    // Rows fill whole groups of four bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
    // 4 = 12 bytes, 3 of them padding.
    const int stride = (bitmap.width() * bits + 31) / 32 * 4;
    // 14 bytes of file header and 40 of picture header, then four per palette entry. With 8 bits
    // the rows start at 54 + 1024 = 1078.
    const int rows_offset = 54 + 4 * static_cast<int>(palette.colors().size());
    const bool top_down = order == RowOrder::TopDown;

    ByteWriter file;
    file.text("BM").u32(rows_offset + stride * bitmap.height()).u32(0).u32(rows_offset);
    // A negative height tells a reader that the top row is stored first.
    file.u32(40).u32(bitmap.width()).u32(top_down ? -bitmap.height() : bitmap.height());
    // The zeros include the compression, which means none, and the number of colours used, which
    // means the full 2^bits. The palette must therefore have been padded to that size.
    file.u16(1).u16(bits).zeros(24);
    for (const Pixel color : palette.colors())
        file.u32(color);

    for (int y = 0; y < bitmap.height(); ++y) {
        const auto pixels = bitmap.row(top_down ? y : bitmap.height() - 1 - y);
        const Bytes row = indexed ? indexed_row(pixels, bits, palette) : direct_row(pixels, bits);
        file.bytes(row).zeros(stride - row.size());
    }
    return file.result();
}

Bytes build_gif(const Bitmap& bitmap, Interlace interlace)
{
    const Palette palette(bitmap, 256);
    std::vector<GifColorType> colors;
    for (const Pixel color : palette.colors())
        colors.push_back({byte_at(color, 16), byte_at(color, 8), byte_at(color, 0)});
    // The map points into `colors`, which must stay unchanged while the map is in use.
    const ColorMapObject map = {256, 8, false, colors.data()};

    // An interlaced picture stores every eighth row first, then the rows halfway between, and so
    // on.
    std::vector<int> rows(bitmap.height());
    std::iota(rows.begin(), rows.end(), 0);
    // The common divisor with 8 ranks the passes, and the stable sort keeps rows in order within a
    // pass. Eight rows come out as 0, 4, 2, 6, 1, 3, 5, 7; row 0 is first because gcd(0, 8) is 8.
    if (interlace == Interlace::Yes)
        std::ranges::stable_sort(rows, std::greater(), [](int y) { return std::gcd(y, 8); });

    Bytes file;
    GifFileType* gif = EGifOpen(&file, append_to_file, nullptr);
    EGifPutScreenDesc(gif, bitmap.width(), bitmap.height(), 8, 0, &map);
    EGifPutComment(gif, "An extension for the reader to skip");
    EGifPutImageDesc(gif, 0, 0, bitmap.width(), bitmap.height(), interlace == Interlace::Yes,
                     nullptr);
    for (const int y : rows)
        EGifPutLine(gif, indexed_row(bitmap.row(y), 8, palette).data(), bitmap.width());
    // Writes the end of the file through append_to_file, so `file` is complete only after this.
    EGifCloseFile(gif, nullptr);
    return file;
}

Bytes build_jpeg(const Bitmap& bitmap)
{
    jpeg_compress_struct encoder = {};
    jpeg_error_mgr errors = {};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);

    unsigned char* written = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer itself and settles the pointer and size in
    // jpeg_finish_compress. The caller owns the buffer and frees it below.
    jpeg_mem_dest(&encoder, &written, &size);
    encoder.image_width = bitmap.width();
    encoder.image_height = bitmap.height();
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // Chooses defaults from in_color_space, which must be set before. It also sets a default
    // quality, so the quality comes after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < bitmap.height(); ++y) {
        Bytes samples = rgb_bytes(bitmap.row(y));
        JSAMPROW row = samples.data();
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    Bytes file(written, written + size);
    std::free(written);
    return file;
}

Bytes build_png(const Bitmap& bitmap, PngAlpha alpha)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width();
    image.height = bitmap.height();
    image.format = alpha == PngAlpha::None ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

    const Bytes samples = rgb_bytes(bitmap.pixels(), alpha);
    // An upper bound for the compressed size, so one write is enough. The call replaces it with
    // the real size, to which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, samples.data(), 0, nullptr))
        throw std::invalid_argument(image.message);
    file.resize(size);
    return file;
}

} // namespace test

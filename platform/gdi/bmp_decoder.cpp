/*
 * Decodes a BMP file into a 32-bit bitmap, or gives null if its headers do not hold together. The
 * headers are first checked and reduced to a Layout, whose spans and stride the pixel loop then
 * relies on without further checks of the file's size. Each pixel goes through either the colour
 * masks or the palette, depending on its depth.
 */
#include "platform/gdi/image_decoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The bits of a pixel that hold red, green and blue.
using Masks = std::array<std::uint32_t, 3>;

constexpr std::size_t file_header_size = 14;
constexpr std::size_t info_header_size = 40;
constexpr std::size_t masks_offset = file_header_size + info_header_size;
constexpr std::size_t palette_entry_size = 4;

constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bit_fields = 3;

// What the headers say. Both spans lie within the file, and `rows` holds every row.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool top_down = false;
    // Bits a pixel: 1, 4 or 8 are palette indices, while 16, 24 and 32 hold the colour itself.
    unsigned bits = 0;
    Masks masks = {};
    Bytes palette;
    Bytes rows;
    // Bytes from one stored row to the next, padding included.
    std::size_t stride = 0;
};

// Reads a little-endian number of at most 4 bytes, starting from its last byte: 34 12 gives
// 0x1234. The caller must make sure that the bytes exist.
std::uint32_t number(Bytes bytes, std::size_t offset, std::size_t size)
{
    std::uint32_t value = 0;
    while (size-- > 0)
        value = value << 8 | bytes[offset + size];
    return value;
}

// `headers` is all that comes before the pixels.
bool read_colors(Bytes headers, Layout& layout)
{
    // The palette follows the info header, whose size is its own first field: 40 puts the palette
    // at 54. A smaller header is refused.
    const std::size_t palette_offset = file_header_size + number(headers, 14, 4);
    const std::uint32_t compression = number(headers, 30, 4);
    if (palette_offset < masks_offset || palette_offset > headers.size())
        return false;

    if (compression == bit_fields) {
        if ((layout.bits != 16 && layout.bits != 32) ||
            headers.size() < masks_offset + sizeof(Masks))
            return false;
        // The masks lie right behind the first 40 bytes of the info header, whatever size it
        // declares.
        for (std::size_t i = 0; i < layout.masks.size(); ++i)
            layout.masks[i] = number(headers, masks_offset + 4 * i, 4);
        return true;
    }

    layout.palette = headers.subspan(palette_offset);
    // Without masks in the file, 16-bit pixels have 5 bits for each colour.
    layout.masks = layout.bits == 16 ? Masks{0x7C00, 0x3E0, 0x1F} : Masks{0xFF0000, 0xFF00, 0xFF};
    return compression == uncompressed &&
           (layout.bits > 8 || layout.palette.size() >= palette_entry_size);
}

std::optional<Layout> read_layout(Bytes file)
{
    if (file.size() < masks_offset || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;

    const std::size_t rows_offset = number(file, 10, 4);
    // A negative height marks rows stored from the top down. It is widened to 64 bits so that even
    // the lowest 32-bit value has an absolute value.
    const std::int64_t signed_height = static_cast<std::int32_t>(number(file, 22, 4));
    Layout layout;
    layout.width = static_cast<std::int32_t>(number(file, 18, 4));
    layout.height = std::abs(signed_height);
    layout.top_down = signed_height < 0;
    layout.bits = number(file, 28, 2);

    constexpr std::array depths = {1U, 4U, 8U, 16U, 24U, 32U};
    if (layout.width < 1 || std::ranges::count(depths, layout.bits) == 0 ||
        rows_offset < masks_offset || rows_offset > file.size())
        return std::nullopt;

    layout.rows = file.subspan(rows_offset);
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, which round up to
    // 96, or 12 bytes. With a width of at least 1 the stride is never 0.
    layout.stride = (layout.width * layout.bits + 31) / 32 * 4;
    // Dividing avoids the overflow that height times stride could cause. A height of 0 passes here
    // and is refused by Bitmap::create.
    if (layout.rows.size() / layout.stride < static_cast<std::size_t>(layout.height) ||
        !read_colors(file.first(rows_offset), layout))
        return std::nullopt;
    return layout;
}

// Scales a masked colour to 0 to 255, rounding to the nearest. No shift is needed, as value and
// mask sit at the same place: 0x200 under 0x3E0 is 16 of 31 and gives 132. The product needs 64
// bits for masks in the high byte.
std::uint8_t level(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    return static_cast<std::uint8_t>((std::uint64_t{value & mask} * 255 + mask / 2) / mask);
}

Pixel read_pixel(const Layout& layout, Bytes row, std::size_t x)
{
    // With 4 bits a pixel, pixel 3 starts at bit 12: byte 1, shifted by 8 - 4 - 4 = 0, so it is
    // the low half.
    const std::size_t bit = x * layout.bits;
    if (layout.bits > 8) {
        const std::uint32_t value = number(row, bit / 8, layout.bits / 8);
        const auto [red, green, blue] = layout.masks;
        // The 24-bit bytes are blue, green, red, which read as a little-endian number are already
        // a Pixel.
        return layout.bits == 24
                   ? value
                   : make_pixel(level(value, red), level(value, green), level(value, blue));
    }

    // The leftmost pixel of a byte is in its highest bits. A colour that the palette lacks is
    // black.
    const std::size_t index =
        row[bit / 8] >> (8 - layout.bits - bit % 8) & ((1 << layout.bits) - 1);
    if (index >= layout.palette.size() / palette_entry_size)
        return 0;
    // Leaves out the entry's fourth byte, so the pixel's own fourth byte is 0.
    return number(layout.palette, index * palette_entry_size, 3);
}

} // namespace

std::unique_ptr<Bitmap> decode_bmp(Bytes file)
{
    const std::optional<Layout> layout = read_layout(file);
    std::unique_ptr<Bitmap> bitmap =
        layout ? Bitmap::create(layout->width, layout->height) : nullptr;
    if (!bitmap)
        return nullptr;

    for (int y = 0; y < bitmap->height(); ++y) {
        // Rows are usually stored bottom first: in a bitmap of 3 rows, the top one is stored row
        // 2.
        const int stored_y = layout->top_down ? y : bitmap->height() - 1 - y;
        const Bytes row = layout->rows.subspan(stored_y * layout->stride, layout->stride);
        for (int x = 0; x < bitmap->width(); ++x)
            bitmap->at(x, y) = read_pixel(*layout, row, x);
    }
    return bitmap;
}

} // namespace platform

/*
 * Converts between text and bitmaps through one list of characters, in which a character's
 * position decides its colour. It also finds the area of a bitmap that is not black.
 */
#include "tests/support/sketch.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace test {

namespace {

using platform::Bitmap;
using platform::Pixel;

// The first five must stay in step with `named` in pixel_of. A character put in before others
// changes their colours.
constexpr std::string_view characters = ".#RGBabcdefghijklmnopqrstuvwxyz";

Pixel pixel_of(char character)
{
    constexpr std::array<Pixel, 5> named = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    const std::size_t index = characters.find(character);
    // "a" is at 5 and becomes 0x23190F. The last letter, at 30, gives 0xD2965A, so no channel
    // overflows into the next.
    return index < named.size() ? named[index] : static_cast<Pixel>(index) * 0x070503;
}

char character_of(Pixel pixel)
{
    const auto found = std::ranges::find(characters, pixel & platform::color_bits, pixel_of);
    return found == characters.end() ? '?' : *found;
}

} // namespace

// The first row sets the width, so there must be at least one row and the others must be as long.
Bitmap to_bitmap(const Sketch& sketch)
{
    Bitmap bitmap(static_cast<int>(sketch.front().size()), static_cast<int>(sketch.size()));
    for (int y = 0; y < bitmap.height(); ++y)
        std::ranges::transform(sketch[y], bitmap.row(y).begin(), pixel_of);
    return bitmap;
}

Sketch to_sketch(const Bitmap& bitmap)
{
    Sketch sketch(bitmap.height(), std::string(bitmap.width(), ' '));
    for (int y = 0; y < bitmap.height(); ++y)
        std::ranges::transform(bitmap.row(y), sketch[y].begin(), character_of);
    return sketch;
}

RECT inked_area(const Bitmap& bitmap)
{
    RECT area;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The right and bottom edges lie one past the pixel: (2, 3) adds {2, 3, 3, 4}.
            if (bitmap.at(x, y) & platform::color_bits)
                area = platform::bounding_box(area, {x, y, x + 1, y + 1});
        }
    }
    return area;
}

} // namespace test

#pragma once

// The device's two layouts of a colour: the one that calls take and the one that bitmaps hold.

#include <cstdint>

// 0x00BBGGRR
using COLORREF = std::uint32_t;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}

namespace platform {

// 0xAARRGGBB. The fourth byte belongs to the bitmap's owner: no drawing call reads or changes it.
using Pixel = std::uint32_t;

constexpr Pixel color_bits = 0x00FFFFFF;

constexpr Pixel make_pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Pixel{red} << 16 | Pixel{green} << 8 | Pixel{blue};
}

constexpr Pixel to_pixel(COLORREF color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// Moves each colour of `under` towards `over` by weight / 256, for a weight from 0 to 256; the
// fourth byte is 0. Red and blue share one product: each has 16 bits of room, and the weights add
// up to 256.
constexpr Pixel mix_colors(Pixel under, Pixel over, Pixel weight)
{
    const auto mixed = [&](Pixel bits) {
        return ((under & bits) * (256 - weight) + (over & bits) * weight) >> 8 & bits;
    };
    return mixed(0xFF00FF) | mixed(0x00FF00);
}

// Exchanging red and blue is its own inverse.
constexpr COLORREF to_colorref(Pixel pixel)
{
    return to_pixel(pixel);
}

} // namespace platform

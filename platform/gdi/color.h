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

// Exchanging red and blue is its own inverse.
constexpr COLORREF to_colorref(Pixel pixel)
{
    return to_pixel(pixel);
}

} // namespace platform

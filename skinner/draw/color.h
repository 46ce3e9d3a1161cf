#pragma once

#include "platform/gdi/color.h"

#include <cstdint>

namespace skinner {

// A colour as a skin stores it. Drawing uses the first three bytes.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t fourth = 0;

    constexpr COLORREF colorref() const { return RGB(red, green, blue); }

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace skinner

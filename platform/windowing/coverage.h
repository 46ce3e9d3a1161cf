#pragma once

// The arithmetic of smooth edges, for the compositor and the shell.

#include "platform/gdi/color.h"
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

// From the middle of a pixel to the edge of a rounded rectangle; negative inside.
inline float distance_to_edge(POINT pixel, const RECT& shape, int radius)
{
    // In half pixels, how far the pixel lies beyond the centres of the corners.
    const int dx =
        std::abs(2 * pixel.x + 1 - shape.left - shape.right) - shape.width() + 2 * radius;
    const int dy =
        std::abs(2 * pixel.y + 1 - shape.top - shape.bottom) - shape.height() + 2 * radius;
    const double beyond = dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy);
    return static_cast<float>(beyond / 2 - radius);
}

// How much of a pixel at that distance a shape covers.
inline float coverage_at(float distance)
{
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// A share from 0 to 1 of `over`; the fourth byte is 0.
inline Pixel mix_by_share(Pixel under, Pixel over, float share)
{
    return mix_colors(under, over, static_cast<Pixel>(share * 256));
}

} // namespace platform

#pragma once

// How a rectangle that was designed for one size of container follows another size.

#include "skinner/draw/geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace skinner {

enum class Anchor {
    MinSide = 0,  // keeps its distance from the near edge
    BothSide = 1, // keeps both distances, and stretches
    MaxSide = 2,  // keeps its distance from the far edge
    Ratio = 3,    // its position and length scale
    Center = 4,   // its centre scales
};

// "MIN_SIDE", "BOTH_SIDE", "MAX_SIDE", "RATIO" or "CENTER".
std::optional<Anchor> parse_anchor(std::u16string_view name);

// A skin may hold any number. Its lengths, and what the layout makes of them, are brought within
// the 16 bits of a window's coordinates, so that controls can add them up without a care.
int clamp_coordinate(std::int64_t value);
Point clamp_coordinates(Point point);

// The extent of a rectangle along one axis.
struct Span {
    int position = 0;
    int length = 0;

    friend constexpr bool operator==(Span, Span) = default;
};

// Where a control goes that has the span `design` in a container of `design_length`, now that the
// container has the span `container`.
Span anchor_span(Anchor anchor, Span design, int design_length, Span container);

} // namespace skinner

#pragma once

#include "skinner/draw/geometry.h"

namespace skinner {

// How a picture is cut from its image, in the image's pixels. What lies between the outer and the
// inner rectangle is the border, whose corners keep their size.
struct Slices {
    Point outer_top_left;
    Point inner_top_left;
    Point inner_bottom_right;
    Point outer_bottom_right;

    // The edges and the centre are tiled unless they stretch.
    bool stretch = false;

    friend constexpr bool operator==(const Slices&, const Slices&) = default;
};

} // namespace skinner

#pragma once

#include "skinner/draw/geometry.h"

namespace skinner {

// The direction in which a bar runs, so that its geometry is written once for both.
class Axis {
public:
    explicit constexpr Axis(bool vertical)
        : vertical_(vertical)
    {
    }

    // The coordinate of a point, or the length of a size, in this direction.
    constexpr int along(Point point) const { return vertical_ ? point.y : point.x; }

    constexpr Point moved(Point position, int distance) const
    {
        return with_length(position, along(position) + distance);
    }

    constexpr Point with_length(Point size, int length) const
    {
        return vertical_ ? Point{size.x, length} : Point{length, size.y};
    }

private:
    bool vertical_;
};

} // namespace skinner

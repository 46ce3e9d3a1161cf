#pragma once

// The framework's points, and how they become the device's rectangles.

#include "base/point.h"
#include "platform/geometry.h"

#include <algorithm>

namespace skinner {

using liba::Point;

constexpr Point max_point(Point a, Point b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Point min_point(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

// A skin may hold any number. Drawing brings each within 2^24, far beyond any screen, so that sums
// of a few dozen of them fit in an int.
constexpr Point within_reach(Point point)
{
    constexpr int reach = 1 << 24;
    return min_point(max_point(point, {-reach, -reach}), {reach, reach});
}

constexpr RECT make_rect(Point position, Point size)
{
    const Point from = within_reach(position);
    const Point to = from + within_reach(size);
    return {from.x, from.y, to.x, to.y};
}

} // namespace skinner

/*
 * Pixel arithmetic on plain values that also works at compile time. Rectangles are half-open, so
 * neighbours that share an edge have no pixel in common, and the two free functions rely on
 * empty() to sort out degenerate input.
 */
#pragma once

// The device's points, sizes and rectangles, in pixels.

#include <algorithm>

struct POINT {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(SIZE, SIZE) = default;
};

// The right and bottom edges lie outside.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    // Crossed edges count as empty too: {0, 0, 4, 4} grown by -3 is {3, 3, 1, 1}, with a width of
    // -2.
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr RECT moved_by(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    constexpr RECT grown_by(int margin) const
    {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    constexpr POINT center() const { return {left + width() / 2, top + height() / 2}; }

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

namespace platform {

constexpr RECT intersection(const RECT& a, const RECT& b)
{
    const RECT common = {std::max(a.left, b.left), std::max(a.top, b.top),
                         std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that lie apart give crossed edges here, so every empty result becomes the same
    // all-zero value and compares equal.
    return common.empty() ? RECT{} : common;
}

// The smallest rectangle that holds both. An empty one adds nothing.
constexpr RECT bounding_box(const RECT& a, const RECT& b)
{
    // Without this, an empty rectangle at the origin would stretch the box to (0, 0).
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace platform

#pragma once

namespace liba {

// A position or a size, in pixels.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, int factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, int parts) { return {a.x / parts, a.y / parts}; }
};

} // namespace liba

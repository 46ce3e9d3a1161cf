#pragma once

// Pictures that are described by their shapes, so that they are sharp at any zoom.

#include "base/point.h"

#include <cstdint>
#include <vector>

namespace skin_compiler {

// A point or a size in the source's units, which need not be whole.
struct Vector {
    double x = 0;
    double y = 0;

    liba::Point to_pixels(double zoom) const;

    friend bool operator==(Vector, Vector) = default;
};

struct Rgba {
    static constexpr std::uint8_t opaque = 255;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(Rgba, Rgba) = default;
};

struct Shape {
    enum class Type { Fill, Box, Outline, Stroke, Polygon };

    Type type = Type::Fill;
    Rgba color;
    std::vector<Vector> points; // of a box or an outline: its corner and its size
    double radius = 0;
    double line_width = 0;

    friend bool operator==(const Shape&, const Shape&) = default;
};

// The shapes lie over one another in order, on a transparent ground.
struct Artwork {
    double zoom = 1;
    Vector size = {1, 1};

    // The margins that keep their size when the picture is stretched or tiled.
    Vector near_border;
    Vector far_border;
    bool is_tiled = false;

    std::vector<Shape> shapes;

    friend bool operator==(const Artwork&, const Artwork&) = default;
};

struct Raster {
    liba::Point size;
    std::vector<Rgba> pixels; // row by row from the top

    bool is_opaque() const;
};

Raster render(const Artwork& artwork);

} // namespace skin_compiler

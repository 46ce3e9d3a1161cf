/*
 * Turns shapes into pixels by way of distances. For each pixel, render_pixel asks distance_to how
 * far the centre lies from a shape's edge, makes a coverage of it and blends the shapes in list
 * order. Distances are in the source's units and are multiplied by the zoom first, so that edges
 * are equally sharp at any zoom.
 */
#include "tools/skin_compiler/artwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skin_compiler {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The distances here are signed: negative inside the shape.
double distance_to_box(Vector at, const Shape& box)
{
    const Vector corner = box.points[0];
    const Vector half = {box.points[1].x / 2, box.points[1].y / 2};
    // A radius beyond half the shorter side is cut to it, so that the corners meet without
    // overlapping.
    const double radius = std::min({box.radius, half.x, half.y});
    const double x = std::abs(at.x - corner.x - half.x) - half.x + radius;
    const double y = std::abs(at.y - corner.y - half.y) - half.y + radius;
    // Outside, the first term measures the way to the edge; inside, the second does: the middle of
    // a 20 by 10 box with radius 0 gives -5.
    return std::hypot(std::max(x, 0.0), std::max(y, 0.0)) + std::min(std::max(x, y), 0.0) - radius;
}

double distance_to_segment(Vector at, Vector from, Vector to)
{
    const Vector along = {to.x - from.x, to.y - from.y};
    const Vector offset = {at.x - from.x, at.y - from.y};
    const double length_squared = along.x * along.x + along.y * along.y;
    const double projection = offset.x * along.x + offset.y * along.y;
    // A segment of no length counts as a point, which avoids a division by zero.
    const double share = length_squared > 0 ? std::clamp(projection / length_squared, 0.0, 1.0) : 0;
    return std::hypot(offset.x - share * along.x, offset.y - share * along.y);
}

double distance_to_path(Vector at, const std::vector<Vector>& points)
{
    // Fewer than two points leave this infinite, so such a stroke paints nothing.
    double nearest = infinity;
    for (std::size_t i = 1; i < points.size(); ++i)
        nearest = std::min(nearest, distance_to_segment(at, points[i - 1], points[i]));
    return nearest;
}

double distance_to_polygon(Vector at, const std::vector<Vector>& corners)
{
    double nearest = infinity;
    bool is_inside = false;
    Vector from = corners.back();
    for (const Vector to : corners) {
        nearest = std::min(nearest, distance_to_segment(at, from, to));
        // Counts the edges to the right of the point; an odd count means inside. As one end must
        // be above and the other not, a shared corner is not counted twice and a level edge is
        // skipped before the division.
        if ((from.y > at.y) != (to.y > at.y) &&
            at.x < from.x + (to.x - from.x) * (at.y - from.y) / (to.y - from.y))
            is_inside = !is_inside;
        from = to;
    }
    return is_inside ? -nearest : nearest;
}

double distance_to(const Shape& shape, Vector at)
{
    const double half_line = shape.line_width / 2;
    switch (shape.type) {
    case Shape::Type::Box:
        return distance_to_box(at, shape);
    case Shape::Type::Outline:
        // The line lies inside the box's edge: 3 wide, it covers distances from -3 to 0.
        return std::abs(distance_to_box(at, shape) + half_line) - half_line;
    case Shape::Type::Stroke:
        return distance_to_path(at, shape.points) - half_line;
    case Shape::Type::Polygon:
        return distance_to_polygon(at, shape.points);
    case Shape::Type::Fill:
        break;
    }
    // A fill covers the whole picture, since the clamp in render_pixel turns this into 1.
    return -infinity;
}

std::uint8_t to_byte(double value)
{
    return static_cast<std::uint8_t>(std::lround(value));
}

Rgba render_pixel(const Artwork& artwork, int x, int y)
{
    const Vector centre = {(x + 0.5) / artwork.zoom, (y + 0.5) / artwork.zoom};

    // The three colours are kept multiplied by the alpha.
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    for (const Shape& shape : artwork.shapes) {
        // An edge through the pixel's centre covers half of it, and one half a pixel off all or
        // none.
        const double coverage = std::clamp(0.5 - distance_to(shape, centre) * artwork.zoom, 0., 1.);
        const double weight = coverage * shape.color.alpha / Rgba::opaque;
        // Half covered by red 255 on an empty ground, a pixel gets red 127.5 and alpha 0.5; the
        // division below brings back 255.
        red = std::lerp(red, shape.color.red, weight);
        green = std::lerp(green, shape.color.green, weight);
        blue = std::lerp(blue, shape.color.blue, weight);
        alpha = std::lerp(alpha, 1, weight);
    }
    // A pixel that no shape touches would divide zero by zero.
    if (alpha == 0)
        return {};
    return {to_byte(red / alpha), to_byte(green / alpha), to_byte(blue / alpha),
            to_byte(alpha * Rgba::opaque)};
}

} // namespace

liba::Point Vector::to_pixels(double zoom) const
{
    return {static_cast<int>(std::lround(x * zoom)), static_cast<int>(std::lround(y * zoom))};
}

bool Raster::is_opaque() const
{
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.alpha == Rgba::opaque; });
}

Raster render(const Artwork& artwork)
{
    Raster raster{artwork.size.to_pixels(artwork.zoom), {}};
    for (int y = 0; y < raster.size.y; ++y) {
        for (int x = 0; x < raster.size.x; ++x)
            raster.pixels.push_back(render_pixel(artwork, x, y));
    }
    return raster;
}

} // namespace skin_compiler

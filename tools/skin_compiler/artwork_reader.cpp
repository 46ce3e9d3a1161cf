#include "tools/skin_compiler/artwork_reader.h"

namespace skin_compiler {

namespace {

constexpr double max_side = 1024;

// One number stands for both axes.
Vector read_border(StatementReader& reader)
{
    const Value value = reader.value();
    if (const auto* const both = std::get_if<double>(&value))
        return {*both, *both};
    if (!std::holds_alternative<Vector>(value))
        reader.fail("expected a number or a point");
    return std::get<Vector>(value);
}

std::vector<Vector> read_points(StatementReader& reader, std::size_t at_least)
{
    std::vector<Vector> points;
    while (points.size() < at_least || !reader.at_end())
        points.push_back(reader.point());
    return points;
}

Shape read_shape(StatementReader& reader)
{
    const std::string word = reader.name();
    Shape shape;
    const auto begin = [&](Shape::Type type) {
        shape.type = type;
        shape.color = reader.color();
    };

    if (word == "fill") {
        begin(Shape::Type::Fill);
    } else if (word == "box") {
        begin(Shape::Type::Box);
        shape.points = {reader.point(), reader.point()};
        shape.radius = reader.at_end() ? 0 : reader.number();
    } else if (word == "outline") {
        begin(Shape::Type::Outline);
        shape.points = {reader.point(), reader.point()};
        shape.radius = reader.number();
        shape.line_width = reader.number();
    } else if (word == "circle") {
        begin(Shape::Type::Stroke);
        shape.points.assign(2, reader.point());
        shape.line_width = 2 * reader.number();
    } else if (word == "stroke") {
        begin(Shape::Type::Stroke);
        shape.line_width = reader.number();
        shape.points = read_points(reader, 2);
    } else if (word == "polygon") {
        begin(Shape::Type::Polygon);
        shape.points = read_points(reader, 3);
    } else {
        reader.fail("unknown shape " + word);
    }
    return shape;
}

} // namespace

void read_into_artwork(StatementReader& reader, Artwork& artwork)
{
    if (reader.accept("size")) {
        artwork.size = reader.point();
    } else if (reader.accept("border")) {
        artwork.near_border = read_border(reader);
        artwork.far_border = reader.at_end() ? artwork.near_border : read_border(reader);
    } else if (reader.accept("scale")) {
        artwork.zoom *= reader.number();
    } else if (reader.accept("tiled")) {
        artwork.is_tiled = true;
    } else {
        artwork.shapes.push_back(read_shape(reader));
    }
}

void check_artwork(const StatementReader& reader, const Artwork& artwork)
{
    for (const auto axis : {&Vector::x, &Vector::y}) {
        const double side = artwork.size.*axis;
        const double near = artwork.near_border.*axis;
        const double far = artwork.far_border.*axis;
        if (!(side * artwork.zoom >= 1 && side * artwork.zoom <= max_side))
            reader.fail("a picture's sides go from 1 to 1024 pixels");
        if (!(near >= 0 && far >= 0 && near + far <= side))
            reader.fail("the borders do not fit in the picture");
    }
}

} // namespace skin_compiler

/*
 * Parses anchor names and works out where a control's span lands when its container has another
 * size than designed. The arithmetic runs along one axis in 64 bits and is narrowed by
 * clamp_coordinate only at the end.
 */
#include "skinner/form/layout.h"

#include <algorithm>

namespace skinner {

std::optional<Anchor> parse_anchor(std::u16string_view name)
{
    if (name == u"MIN_SIDE")
        return Anchor::MinSide;
    if (name == u"BOTH_SIDE")
        return Anchor::BothSide;
    if (name == u"MAX_SIDE")
        return Anchor::MaxSide;
    if (name == u"RATIO")
        return Anchor::Ratio;
    if (name == u"CENTER")
        return Anchor::Center;
    return std::nullopt;
}

int clamp_coordinate(std::int64_t value)
{
    // The range is symmetrical, from -32767 to 32767, so 40000 becomes 32767.
    return static_cast<int>(std::clamp<std::int64_t>(value, -INT16_MAX, INT16_MAX));
}

Point clamp_coordinates(Point point)
{
    return {clamp_coordinate(point.x), clamp_coordinate(point.y)};
}

Span anchor_span(Anchor anchor, Span design, int design_length, Span container)
{
    // With a design within 16 bits, no product comes near 64.
    std::int64_t position = design.position;
    std::int64_t length = design.length;
    // Negative when the container is smaller than its design.
    const std::int64_t growth = std::int64_t{container.length} - design_length;
    const auto scaled = [&](std::int64_t value) {
        // A design length of 0 leaves the value unscaled, which avoids a division by zero.
        return design_length == 0 ? value : value * container.length / design_length;
    };

    switch (anchor) {
    case Anchor::MinSide:
        break;
    case Anchor::BothSide:
        length += growth;
        break;
    case Anchor::MaxSide:
        position += growth;
        break;
    case Anchor::Ratio:
        // Both edges are scaled, so that neighbours stay neighbours.
        length = scaled(position + length) - scaled(position);
        // Comes after the length, which needs the unscaled position. With a design of 100 in a
        // container of 150, position 5 and length 5 become 7 and 15 - 7 = 8, so a neighbour
        // designed at 10 still starts at the edge, 15.
        position = scaled(position);
        break;
    case Anchor::Center:
        // The length stays as designed: position 40 and length 20, going from 100 to 200, move the
        // centre from 50 to 100 and the position to 90.
        position = scaled(position + length / 2) - length / 2;
        break;
    }
    return {clamp_coordinate(container.position + position), clamp_coordinate(length)};
}

} // namespace skinner

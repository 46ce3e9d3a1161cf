/*
 * Draws a picture over a rectangle so that its corners keep their size while edges and centre fill
 * the rest. Each axis is cut into three bands, and pairing columns with rows gives nine slices.
 * Corners are copied, and the other five are filled, stretched or tiled.
 */
#include "skinner/draw/nine_patch.h"

namespace skinner {

namespace {

// A row or a column of slices: where it is drawn and where it comes from.
struct Band {
    int start;
    int size;
    int source;
    int source_size;
};

// The bands of one axis.
struct Bands {
    Band near;
    Band middle;
    Band far;
};

using Axis = int Point::*;

// Works on x or y through the member pointer. The middle band ends at to - far, just where the far
// band starts, so the bands meet without a gap.
Bands cut(Axis axis, Point from, Point to, const Slices& slices)
{
    const int length = to.*axis - from.*axis;
    const int source_start = slices.outer_top_left.*axis;
    const int source_end = slices.outer_bottom_right.*axis;
    int near = slices.inner_top_left.*axis - source_start;
    int far = source_end - slices.inner_bottom_right.*axis;

    // When the ends do not fit, both give up about half the excess: 8 and 6 in a length of 10
    // become 6 and 4, and the middle gets 0. The clamp handles uneven ends: 2 and 20 become 0 and
    // 10.
    if (const int excess = near + far - length; excess > 0) {
        near = std::clamp(near - excess / 2, 0, length);
        far = length - near;
    }

    const int source_middle = slices.inner_bottom_right.*axis - slices.inner_top_left.*axis;
    // A shortened end keeps its outer part: near is read from the source's start, far up to its
    // end.
    return {{from.*axis, near, source_start, near},
            {from.*axis + near, length - near - far, source_start + near, source_middle},
            {to.*axis - far, far, source_end - far, far}};
}

void draw_corner(const BlitContext& context, Band column, Band row)
{
    masked_blit(context, {column.start, row.start}, {column.size, row.size},
                {column.source, row.source});
}

void draw_edge_or_centre(const BlitContext& context, Band column, Band row, const Picture& picture)
{
    const Point position = {column.start, row.start};
    const Point size = {column.size, row.size};
    const Point source = {column.source, row.source};
    const Point source_size = {column.source_size, row.source_size};

    // What was one pixel at scale 1 is all of one colour.
    const int scale = picture.image() ? picture.image()->scale() : 1;
    // At scale 2 such a slice is a block of 2 by 2, and its first pixel gives the colour.
    if (source_size == Point{scale, scale})
        fill_from_pixel(context, position, size, source);
    else if (picture.slices().stretch)
        stretch_blit(context, position, size, source, source_size);
    else
        tile_blit(context, position, size, source, source_size);
}

} // namespace

void draw_nine_patch(const BlitContext& context, Point from, Point to, const Picture& picture)
{
    // The clamp in cut needs a length that is not negative.
    if (to.x <= from.x || to.y <= from.y)
        return;

    const Bands columns = cut(&Point::x, from, to, picture.slices());
    const Bands rows = cut(&Point::y, from, to, picture.slices());

    for (const Band row : {rows.near, rows.far}) {
        draw_corner(context, columns.near, row);
        draw_corner(context, columns.far, row);
    }
    draw_edge_or_centre(context, columns.near, rows.middle, picture);
    draw_edge_or_centre(context, columns.far, rows.middle, picture);
    draw_edge_or_centre(context, columns.middle, rows.near, picture);
    draw_edge_or_centre(context, columns.middle, rows.far, picture);
    draw_edge_or_centre(context, columns.middle, rows.middle, picture);
}

} // namespace skinner

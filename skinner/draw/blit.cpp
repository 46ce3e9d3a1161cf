/*
 * Covers a destination rectangle with one slice of a picture: copied, stretched, tiled or filled
 * with a single colour. Copies and stretches take two passes when there is a mask and one pass
 * with the context's operation when there is none; tiling repeats the masked copy. The
 * single-colour fill reads one pixel and ignores the operation.
 */
#include "skinner/draw/blit.h"

#include "platform/gdi/device_context.h"

namespace skinner {

namespace {

constexpr COLORREF opaque = RGB(255, 255, 255);

// Where the tile that holds `coordinate` starts.
int tile_start(int coordinate, int first_tile, int tile_size)
{
    // The remainder is the distance into the tile: with tiles of 20 from 10, coordinate 57 gives
    // 57 - 47 % 20 = 50. A coordinate before first_tile could give a start after it.
    return coordinate - (coordinate - first_tile) % tile_size;
}

} // namespace

void masked_blit(const BlitContext& context, Point position, Point size, Point source)
{
    const auto blit = [&](HDC from, RasterOperation operation) {
        BitBlt(context.destination, position.x, position.y, size.x, size.y, from, source.x,
               source.y, operation);
    };
    // The OR turns opaque pixels white, so the AND below sets the exact colour there. Elsewhere a
    // black mask and a white colour image change nothing.
    if (context.mask)
        blit(context.mask, SRCPAINT);
    blit(context.color, context.mask ? SRCAND : context.operation);
}

void stretch_blit(const BlitContext& context, Point position, Point size, Point source,
                  Point source_size)
{
    const auto blit = [&](HDC from, RasterOperation operation) {
        StretchBlt(context.destination, position.x, position.y, size.x, size.y, from, source.x,
                   source.y, source_size.x, source_size.y, operation);
    };
    if (context.mask)
        blit(context.mask, SRCPAINT);
    blit(context.color, context.mask ? SRCAND : context.operation);
}

void tile_blit(const BlitContext& context, Point position, Point size, Point source,
               Point source_size)
{
    // Only the tiles that show are visited, however large the rectangle is.
    const Point end = position + size;
    const RECT visible = platform::intersection({position.x, position.y, end.x, end.y},
                                                GetClipBox(context.destination));
    // A source size of zero would divide by zero in tile_start and never advance the loops.
    if (visible.empty() || source_size.x <= 0 || source_size.y <= 0)
        return;

    const Point first = {tile_start(visible.left, position.x, source_size.x),
                         tile_start(visible.top, position.y, source_size.y)};
    for (Point tile = first; tile.y < visible.bottom; tile.y += source_size.y) {
        // With 8 pixels left before the end, a tile 20 wide is drawn 8 wide.
        for (tile.x = first.x; tile.x < visible.right; tile.x += source_size.x)
            masked_blit(context, tile, min_point(source_size, end - tile), source);
    }
}

void fill_from_pixel(const BlitContext& context, Point position, Point size, Point source)
{
    if (context.mask && GetPixel(context.mask, source.x, source.y) != opaque)
        return;
    const COLORREF color = GetPixel(context.color, source.x, source.y);
    const Point end = position + size;
    // GetPixel gives CLR_INVALID for a point outside the bitmap.
    if (color != CLR_INVALID)
        FillRect(context.destination, {position.x, position.y, end.x, end.y}, color);
}

} // namespace skinner

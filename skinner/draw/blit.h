#pragma once

// The ways in which one slice of a picture covers a rectangle. An empty or negative size draws
// nothing.

#include "platform/gdi/raster.h"
#include "skinner/draw/geometry.h"

namespace skinner {

struct BlitContext {
    HDC destination = nullptr;
    HDC color = nullptr;

    // White where the picture is opaque. Where it is black, the colour image must be white.
    HDC mask = nullptr;

    // Used when there is no mask.
    RasterOperation operation = SRCCOPY;
};

void masked_blit(const BlitContext& context, Point position, Point size, Point source);
void stretch_blit(const BlitContext& context, Point position, Point size, Point source,
                  Point source_size);

// Tiles start at the top left; those at the right and the bottom are cut.
void tile_blit(const BlitContext& context, Point position, Point size, Point source,
               Point source_size);

// Fills in the colour of one source pixel, unless the mask is anything but white there.
void fill_from_pixel(const BlitContext& context, Point position, Point size, Point source);

} // namespace skinner

#pragma once

// Fills and blits. They take any coordinates, and cost only what lies inside the clip. An empty or
// negative size draws nothing, nor does the part of a source that lies outside its surface. The
// source and the destination of a blit are different surfaces.

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"

enum RasterOperation {
    SRCCOPY,  // the source
    SRCPAINT, // the source OR the destination
    SRCAND,   // the source AND the destination
};

// CLR_INVALID outside the surface.
COLORREF GetPixel(HDC dc, int x, int y);

// A level or upright line is a fill one pixel thick.
void FillRect(HDC dc, const RECT& area, COLORREF color);

void BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            RasterOperation operation);

// Repeats or drops pixels: column i shows the source's column i * source_width / width.
void StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, RasterOperation operation);

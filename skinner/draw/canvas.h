#pragma once

#include "base/nocopy.h"
#include "platform/gdi/handles.h"
#include "skinner/draw/color.h"
#include "skinner/draw/geometry.h"

#include <vector>

namespace skinner {

// What every paint operation draws on: a borrowed device context with a stack of clip rectangles.
// The context's clip is always the top of the stack, and stays when the canvas goes.
class Canvas : liba::Nocopy {
public:
    Canvas(HDC dc, Point origin, Point size);

    HDC dc() const { return dc_; }

    // Narrows the clip until the matching pop.
    void push_clip(Point position, Point size);
    void pop_clip();

    void fill_rect(Point position, Point size, Color color);

private:
    void apply_clip();

    HDC dc_;
    std::vector<RECT> clips_;
};

} // namespace skinner

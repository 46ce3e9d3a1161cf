/*
 * Keeps the device context's clip equal to the top of a stack, whose first rectangle comes from
 * the constructor and must stay.
 */
#include "skinner/draw/canvas.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"

#include <cassert>

namespace skinner {

Canvas::Canvas(HDC dc, Point origin, Point size)
    : dc_(dc)
    , clips_{make_rect(origin, size)}
{
    apply_clip();
}

void Canvas::push_clip(Point position, Point size)
{
    clips_.push_back(platform::intersection(clips_.back(), make_rect(position, size)));
    apply_clip();
}

void Canvas::pop_clip()
{
    assert(clips_.size() > 1);
    clips_.pop_back();
    apply_clip();
}

void Canvas::fill_rect(Point position, Point size, Color color)
{
    FillRect(dc_, make_rect(position, size), color.colorref());
}

void Canvas::apply_clip()
{
    // IntersectClipRect can only narrow, so the old region is dropped first; otherwise a pop could
    // not widen the clip again.
    SelectClipRgn(dc_, nullptr);
    IntersectClipRect(dc_, clips_.back());
}

} // namespace skinner

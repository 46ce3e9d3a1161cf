/*
 * Holds the drawing state that the device's calls read and change. The context keeps its bounds
 * and clip in its own coordinates, and the clip starts as the bounds and can only shrink until it
 * is removed. The free functions are thin wrappers, some of which return the previous value so
 * that a caller can restore it.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/font.h"

#include <algorithm>

namespace platform {

DeviceContext::DeviceContext(Bitmap& surface)
    : DeviceContext(surface, {}, surface.bounds())
{
}

// The bounds are cut to the surface, then shifted: with the origin at (10, 20), an area from (10,
// 20) to (110, 70) becomes (0, 0) to (100, 50).
DeviceContext::DeviceContext(Bitmap& surface, POINT origin, const RECT& bounds)
    : surface_(&surface)
    , in_memory_(false)
    , origin_(origin)
    , bounds_(intersection(bounds, surface.bounds()).moved_by(-origin.x, -origin.y))
    , clip_(bounds_)
{
}

bool DeviceContext::select_surface(Bitmap& surface)
{
    if (!in_memory_)
        return false;
    surface_ = &surface;
    bounds_ = surface.bounds();
    // Must follow the new bounds, which it copies into the clip; a clip set for the old surface is
    // lost.
    remove_clip();
    return true;
}

RECT DeviceContext::surface_box() const
{
    // Empty before a bitmap is selected, so GetDeviceCaps then reports a size of 0 and 96 dots an
    // inch.
    return surface_ ? surface_->bounds().moved_by(-origin_.x, -origin_.y) : RECT{};
}

Font& DeviceContext::font() const
{
    return font_ ? *font_ : Font::system();
}

} // namespace platform

int GetDeviceCaps(HDC dc, DeviceCapability capability)
{
    const RECT surface = dc->surface_box();
    switch (capability) {
    case HORZRES:
        return surface.width();
    case VERTRES:
        return surface.height();
    case LOGPIXELSX:
    case LOGPIXELSY:
        return std::min(surface.width(), surface.height()) >= 480 ? 192 : 96;
    }
    return 0;
}

std::unique_ptr<platform::DeviceContext> CreateCompatibleDC(HDC)
{
    return std::make_unique<platform::DeviceContext>();
}

bool SelectObject(HDC dc, HBITMAP bitmap)
{
    return bitmap && dc->select_surface(*bitmap);
}

HFONT SelectObject(HDC dc, HFONT font)
{
    // Never null, because the system's font stands in when none was selected.
    const HFONT previous = &dc->font();
    if (font)
        dc->select_font(*font);
    return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    const COLORREF previous = dc->text_color();
    dc->set_text_color(color);
    return previous;
}

void SelectClipRgn(HDC dc, std::nullptr_t)
{
    dc->remove_clip();
}

void IntersectClipRect(HDC dc, const RECT& area)
{
    dc->intersect_clip(area);
}

RECT GetClipBox(HDC dc)
{
    return dc->clip_box();
}

#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"

#include <memory>

namespace platform {

// Where drawing goes, and with what font and colour. The surface and the font are borrowed.
class DeviceContext {
public:
    // A memory context. It shows nothing until a bitmap is selected.
    DeviceContext() = default;

    explicit DeviceContext(Bitmap& surface);

    // The context's (0, 0) is the surface's pixel `origin`. Whatever clip is selected, nothing is
    // drawn outside `bounds`, which is in the surface's coordinates.
    DeviceContext(Bitmap& surface, POINT origin, const RECT& bounds);

    Bitmap* surface() const { return surface_; }

    // Only a memory context changes its surface.
    bool select_surface(Bitmap& surface);

    // These three are in the context's coordinates: what can be read, what can be drawn on, and the
    // pixel at a point that can be read, which the rest of its row follows.
    RECT surface_box() const;
    const RECT& clip_box() const { return clip_; }
    Pixel* pixel_address(int x, int y) const { return &surface_->at(x + origin_.x, y + origin_.y); }

    void remove_clip() { clip_ = bounds_; }
    void intersect_clip(const RECT& area) { clip_ = intersection(clip_, area); }

    // The system's font until another is selected.
    Font& font() const;
    void select_font(Font& font) { font_ = &font; }

    COLORREF text_color() const { return text_color_; }
    void set_text_color(COLORREF color) { text_color_ = color; }

private:
    Bitmap* surface_ = nullptr;
    bool in_memory_ = true;
    POINT origin_;
    RECT bounds_;
    RECT clip_;
    Font* font_ = nullptr;
    COLORREF text_color_ = RGB(0, 0, 0);
};

} // namespace platform

enum DeviceCapability { HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY };

// Describes the context's whole surface. It counts as 192 dots an inch when its shorter side has
// 480 pixels or more, otherwise as 96.
int GetDeviceCaps(HDC dc, DeviceCapability capability);

std::unique_ptr<platform::DeviceContext> CreateCompatibleDC(HDC reference);

// False without a bitmap, and for a context that is not a memory context.
bool SelectObject(HDC dc, HBITMAP bitmap);

// Gives the font that was selected before. Selecting none changes nothing.
HFONT SelectObject(HDC dc, HFONT font);

// Gives the colour that was set before.
COLORREF SetTextColor(HDC dc, COLORREF color);

// The only region that can be selected is none, which removes the clip.
void SelectClipRgn(HDC dc, std::nullptr_t region);
void IntersectClipRect(HDC dc, const RECT& area);
RECT GetClipBox(HDC dc);

/*
 * Hands out drawing contexts on the windows' pictures and tracks the area that each window has yet
 * to repaint. InvalidateRect enlarges that area, BeginPaint takes and clears it, and EndPaint goes
 * through ReleaseDC, which reports the context's area to the compositor. Open contexts stay in one
 * shared list until they are released, so each BeginPaint or GetDC needs its EndPaint or
 * ReleaseDC.
 */
#include "platform/windowing/painting.h"

#include "platform/gdi/device_context.h"
#include "platform/windowing/compositor.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"

#include <algorithm>
#include <list>
#include <memory>
#include <utility>

using namespace platform;

namespace {

// Shares the picture, so that a window that is resized or destroyed meanwhile leaves it valid.
struct OpenContext {
    std::shared_ptr<Bitmap> picture;
    RECT area;
    DeviceContext context;
};

// A list, because an HDC is the address of an element's context and must hold while others come
// and go.
std::list<OpenContext> open_contexts;

std::shared_ptr<Bitmap> picture_of(Window& window)
{
    // The background is filled in only when the picture is new, so later contexts find what was
    // drawn before.
    if (!window.picture) {
        window.picture = Bitmap::create(window.rect.width(), window.rect.height());
        if (window.picture)
            std::ranges::fill(window.picture->pixels(), Compositor::background);
    }
    return window.picture;
}

// Without a picture the context draws nothing.
HDC open_context(std::shared_ptr<Bitmap> picture, const RECT& area)
{
    if (!picture)
        picture = std::make_shared<Bitmap>();
    const DeviceContext context(*picture, {}, intersection(area, picture->bounds()));
    open_contexts.push_back({std::move(picture), area, context});
    return &open_contexts.back().context;
}

} // namespace

void InvalidateRect(HWND handle, const RECT& area)
{
    // Invalid areas (0,0,10,10) and (50,50,60,60) become (0,0,60,60), gap included.
    if (Window* window = find_window(handle))
        window->invalid = bounding_box(window->invalid, intersection(area, window->bounds()));
}

void InvalidateRect(HWND window)
{
    InvalidateRect(window, GetClientRect(window));
}

void UpdateWindow(HWND window)
{
    // IsWindowVisible is false for an unknown handle, so it has to be asked before find_window is
    // dereferenced.
    if (IsWindowVisible(window) && !find_window(window)->invalid.empty())
        SendMessageW(window, WM_PAINT);
}

HDC BeginPaint(HWND handle, PAINTSTRUCT& paint)
{
    Window* window = find_window(handle);
    // Cleared before the painting starts, so that whatever is invalidated during it waits for the
    // next WM_PAINT.
    paint.rcPaint = window ? std::exchange(window->invalid, {}) : RECT{};
    paint.hdc = open_context(window ? picture_of(*window) : nullptr, paint.rcPaint);
    return paint.hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT& paint)
{
    ReleaseDC(window, paint.hdc);
}

HDC GetDC(HWND handle)
{
    if (!handle)
        return open_context(compositor().screen(), {});
    Window* window = find_window(handle);
    return open_context(window ? picture_of(*window) : nullptr, GetClientRect(handle));
}

void ReleaseDC(HWND window, HDC dc)
{
    const auto open = std::ranges::find_if(
        open_contexts, [&](const OpenContext& candidate) { return &candidate.context == dc; });
    if (open == open_contexts.end())
        return;

    // In a window at (10,26) the area (0,0,20,20) damages (10,26,30,46) of the screen. A null
    // window is not visible, so a screen context damages nothing.
    if (IsWindowVisible(window)) {
        const POINT corner = ClientToScreen(window, {});
        compositor().damage(open->area.moved_by(corner.x, corner.y));
    }
    open_contexts.erase(open);
}

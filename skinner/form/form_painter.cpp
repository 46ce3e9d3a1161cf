/*
 * Gathers the changed areas of a form's window into one rectangle and paints them when the window
 * is asked to paint. The invalidate methods widen dirty_ and request a paint; paint then draws
 * either straight to the window or into the back buffer, which is copied out whole. Both ways
 * empty dirty_ before the form draws itself, so a change reported during drawing is kept for the
 * next paint.
 */
#include "skinner/form/form_painter.h"

#include "base/registry.h"
#include "platform/gdi/raster.h"
#include "platform/windowing/painting.h"
#include "skinner/draw/hdc_selector.h"
#include "skinner/form/form.h"

#include <cstdint>
#include <utility>

namespace skinner {
namespace {

// Loud colours, which show a skin's author what the skin leaves unpainted.
constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF cyan = RGB(0, 255, 255);

} // namespace

bool read_flicker_setting()
{
    std::uint32_t flicker = 0;
    os::registry_read_dword(os::program_registry_key, u"Flicker", flicker);
    return flicker != 0;
}

FormPainter::FormPainter(Form& form)
    : form_(form)
{
}

void FormPainter::invalidate(Point origin, Point size)
{
    const RECT area = make_rect(origin, size);
    if (area.empty())
        return;

    // The box also covers what lies between the two areas: (0,0)-(10,10) and (90,90)-(100,100)
    // give (0,0)-(100,100).
    dirty_ = platform::bounding_box(dirty_, area);
    InvalidateRect(form_.window(), dirty_);
}

void FormPainter::invalidate_all()
{
    dirty_ = make_rect({}, form_.size());
    back_buffer_.reset();
    InvalidateRect(form_.window());
}

void FormPainter::paint()
{
    const HWND window = form_.window();
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(window, painting);
    const RECT client = GetClientRect(window);
    // Direct painting is also the fallback when the back buffer cannot be created.
    if (flicker_ || !paint_buffered(dc, client))
        paint_directly(dc, client);
    EndPaint(window, painting);
}

void FormPainter::paint_directly(HDC window_dc, const RECT& client)
{
    // No earlier picture is kept on this path, so the whole client area is redrawn, however little
    // is dirty.
    const RECT area = platform::bounding_box(client, std::exchange(dirty_, {}));
    FillRect(window_dc, area, magenta);
    draw_form(window_dc, area);
}

// False when no buffer of that size can be had.
bool FormPainter::paint_buffered(HDC window_dc, const RECT& client)
{
    const bool is_new = !back_buffer_;
    if (is_new)
        back_buffer_ = CreateCompatibleBitmap(window_dc, client.width(), client.height());
    if (!back_buffer_)
        return false;

    const HDCSelector buffer(window_dc, back_buffer_.get());
    // A new bitmap holds no picture of the form yet, so all of the form becomes dirty, whatever
    // was gathered before.
    if (is_new) {
        FillRect(buffer.dc(), client, cyan);
        dirty_ = make_rect({}, form_.size());
    }
    // With nothing dirty, as when another window has merely uncovered this one, the kept picture
    // is copied out as it is.
    if (!dirty_.empty())
        draw_form(buffer.dc(), std::exchange(dirty_, {}));
    BitBlt(window_dc, 0, 0, client.width(), client.height(), buffer.dc(), 0, 0, SRCCOPY);
    return true;
}

void FormPainter::draw_form(HDC dc, const RECT& area)
{
    const Point origin = {area.left, area.top};
    const Point size = {area.width(), area.height()};
    Canvas canvas(dc, origin, size);
    // Laid out over the whole form, not over the area, and drawn first because the form's own
    // painting goes on top.
    form_.background().draw(canvas, {}, form_.size());
    form_.paint(canvas, origin, size);
}

} // namespace skinner

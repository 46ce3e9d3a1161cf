/*
 * Draws one line of text through GDI with the canvas's device context, and leaves that context's
 * colour and font as they were. The ellipsis variant only shortens the text, then goes the same
 * way.
 */
#include "skinner/draw/text.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "skinner/draw/font_rep.h"

#include <array>
#include <string>

namespace skinner {

namespace {

unsigned text_format(HAlignment horizontal, VAlignment vertical)
{
    // Both tables are indexed by the enumerators' values, so their order must follow the enums.
    // DT_VCENTER and DT_BOTTOM work only together with DT_SINGLELINE.
    constexpr std::array across = {DT_LEFT, DT_CENTER, DT_RIGHT};
    constexpr std::array down = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    return across[static_cast<int>(horizontal)] | down[static_cast<int>(vertical)] | DT_SINGLELINE;
}

} // namespace

void draw_text(const Font& font, Canvas& canvas, Color color, std::u16string_view text,
               Point position, Point size, HAlignment horizontal, VAlignment vertical)
{
    if (!font.handle())
        return;

    const HDC dc = canvas.dc();
    const COLORREF previous_color = SetTextColor(dc, color.colorref());
    const HFONT previous_font = SelectObject(dc, font.handle()->handle());
    RECT box = make_rect(position, size);
    DrawTextW(dc, text, box, text_format(horizontal, vertical));
    SelectObject(dc, previous_font);
    SetTextColor(dc, previous_color);
}

void draw_text_ellipsis(const Font& font, Canvas& canvas, Color color, std::u16string_view text,
                        Point position, Point size, HAlignment horizontal, VAlignment vertical)
{
    // Only a text narrower than the box is shown whole.
    const auto width_of = [&font](std::u16string_view part) { return font.text_extent(part).x; };
    // The limit is one pixel less than the box: in a box of 100 a text may take 99. Alignment then
    // applies to the shortened text.
    draw_text(font, canvas, color, platform::fitted_with_ellipsis(text, size.x - 1, width_of),
              position, size, horizontal, vertical);
}

} // namespace skinner

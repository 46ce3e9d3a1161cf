#include "skinner/draw/text.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "skinner/draw/font_rep.h"

#include <array>
#include <string>

namespace skinner {

namespace {

constexpr std::u16string_view ellipsis = u"\u2026";

unsigned text_format(HAlignment horizontal, VAlignment vertical)
{
    constexpr std::array across = {DT_LEFT, DT_CENTER, DT_RIGHT};
    constexpr std::array down = {DT_TOP, DT_VCENTER, DT_BOTTOM};
    return across[static_cast<int>(horizontal)] | down[static_cast<int>(vertical)] | DT_SINGLELINE;
}

// The first `length` units, less one where that would split a surrogate pair.
std::u16string_view prefix(std::u16string_view text, std::size_t length)
{
    const bool splits_pair = length > 0 && (text[length] & 0xFC00) == 0xDC00;
    return text.substr(0, splits_pair ? length - 1 : length);
}

// The longest start of the text that is narrower than `width` together with the ellipsis.
std::u16string shortened(const Font& font, std::u16string_view text, int width)
{
    const int ellipsis_width = font.text_extent(ellipsis).x;
    std::size_t fits = 0;
    std::size_t too_long = text.size();
    while (too_long - fits > 1) {
        const std::size_t middle = (fits + too_long) / 2;
        if (font.text_extent(prefix(text, middle)).x + ellipsis_width < width)
            fits = middle;
        else
            too_long = middle;
    }
    return std::u16string(prefix(text, fits)).append(ellipsis);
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
    const bool fits = text.empty() || font.text_extent(text).x < size.x;
    draw_text(font, canvas, color, fits ? std::u16string(text) : shortened(font, text, size.x),
              position, size, horizontal, vertical);
}

} // namespace skinner

/*
 * Follows one press of the pen and paints the button by it; a press that began outside never
 * counts.
 */
#include "platform/shell/push_button.h"

#include "platform/gdi/text.h"
#include "platform/shell/theme.h"

#include <utility>

namespace platform {

bool PushButton::pen_move(const RECT& area, POINT point)
{
    const bool is_pressed = is_held_ && area.contains(point);
    return std::exchange(is_pressed_, is_pressed) != is_pressed;
}

bool PushButton::pen_up(const RECT& area, POINT point)
{
    is_pressed_ = false;
    // Both ends of the press must lie inside the area for a click; sliding off and back in between
    // does no harm.
    return std::exchange(is_held_, false) && area.contains(point);
}

void PushButton::paint(HDC dc, const RECT& area, std::u16string_view caption) const
{
    theme::fill_rounded(dc, area, theme::scaled(4),
                        is_pressed_ ? theme::accent_pressed : theme::accent);
    theme::draw_label(dc, caption, area, DT_CENTER, theme::bold_font(), theme::on_dark);
}

} // namespace platform

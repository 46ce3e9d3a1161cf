#include "platform/shell/edit_box.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/shell/shell.h"
#include "platform/shell/theme.h"
#include "platform/shell/widget.h"
#include "platform/unicode.h"
#include "platform/windowing/clipboard.h"
#include "platform/windowing/input.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

using theme::scaled;

class EditBox final : public Widget {
public:
    using Widget::Widget;

private:
    void paint(HDC dc) override;
    void on_pen_down(POINT point) override;
    void on_key_down(int key, bool is_repeat) override;
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    std::u16string& text() const { return find_window(window())->text; }
    bool has_style(unsigned style) const { return (find_window(window())->style & style) != 0; }
    std::u16string shown_text() const;
    RECT text_area() const;

    // The positions one character away, or at the text's end.
    std::size_t before(std::size_t position) const;
    std::size_t after(std::size_t position) const;

    std::size_t selection_start() const { return std::min(anchor_, caret_); }
    std::size_t selection_end() const { return std::max(anchor_, caret_); }
    void select(std::size_t anchor, std::size_t caret);
    void move_caret(std::size_t position);

    void on_control_key(int key);
    void type(std::u16string typed);
    void erase_towards(std::size_t position);
    void replace(std::size_t start, std::size_t end, std::u16string_view replacement);
    void announce_change() const;

    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int scroll_ = 0;
    bool is_read_only_ = false;
    bool takes_digits_only_ = false;
};

void EditBox::paint(HDC dc)
{
    const RECT box = GetClientRect(window());
    const bool has_focus = GetFocus() == window();
    FillRect(dc, box, has_focus ? theme::accent : theme::line);
    FillRect(dc, box.grown_by(has_style(WS_BORDER) ? -scaled(1) : 0), theme::surface);

    // As little scrolling as keeps the caret in sight, and no room wasted after the text. It goes
    // by whole characters, so that the first one in sight is whole; the caret stands at the start
    // of one, so it stays in sight. The text is measured once, since a pasted page may be in it.
    const std::u16string shown = shown_text();
    Font& font = theme::regular_font();
    const std::vector<int> offsets = font.start_widths(shown);
    const RECT area = text_area();
    const int room = std::max(area.width() - scaled(1), 0);
    scroll_ = std::clamp(scroll_, offsets[caret_] - room, offsets[caret_]);
    scroll_ = std::max(std::min(scroll_, offsets.back() - room), 0);
    const auto first_at = [&](int offset) {
        return static_cast<std::size_t>(std::ranges::lower_bound(offsets, offset) -
                                        offsets.begin());
    };
    const std::size_t first_shown = first_at(scroll_);
    scroll_ = offsets[first_shown];
    const auto x_of = [&](std::size_t position) { return area.left - scroll_ + offsets[position]; };

    // Only what may leave ink in the area is drawn: the character partly out of sight on the left,
    // and on the right what starts within an em of the edge, since a glyph reaches back less.
    const std::size_t first_drawn = before(first_shown);
    const std::size_t end_drawn = first_at(scroll_ + area.width() + font.em_size());
    const auto draw_text = [&](COLORREF color) {
        RECT line = {x_of(first_drawn), area.top, area.right, area.bottom};
        SetTextColor(dc, color);
        DrawTextW(dc, std::u16string_view(shown).substr(first_drawn, end_drawn - first_drawn), line,
                  DT_SINGLELINE);
    };
    SelectObject(dc, &font);
    IntersectClipRect(dc, area);
    draw_text(is_read_only_ ? theme::muted : theme::text);
    if (!has_focus)
        return;

    // The caret is a selection of the least width.
    const int left = x_of(selection_start());
    IntersectClipRect(
        dc, {left, area.top, std::max(x_of(selection_end()), left + scaled(1)), area.bottom});
    FillRect(dc, area, theme::accent);
    if (anchor_ != caret_)
        draw_text(theme::on_dark);
}

// The caret goes before the first character whose middle lies beyond the pen, or to the end.
void EditBox::on_pen_down(POINT point)
{
    const int offset = point.x - text_area().left + scroll_;
    const std::vector<int> offsets = theme::regular_font().start_widths(shown_text());
    std::size_t position = 0;
    while (position < text().size() && offsets[position] + offsets[after(position)] < 2 * offset)
        position = after(position);
    move_caret(position);
    SetFocus(window());
}

void EditBox::on_key_down(int key, bool)
{
    const bool leaves_selection = anchor_ != caret_ && GetKeyState(VK_SHIFT) >= 0;
    if (key == VK_LEFT)
        move_caret(leaves_selection ? selection_start() : before(caret_));
    else if (key == VK_RIGHT)
        move_caret(leaves_selection ? selection_end() : after(caret_));
    else if (key == VK_HOME)
        move_caret(0);
    else if (key == VK_END)
        move_caret(text().size());
    else if (key == VK_DELETE)
        erase_towards(after(caret_));
    else if (GetKeyState(VK_CONTROL) < 0)
        on_control_key(key);
}

LRESULT EditBox::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CHAR:
        if (wparam == VK_BACK)
            erase_towards(before(caret_));
        else
            type({static_cast<char16_t>(wparam)});
        break;
    case WM_IME_COMPOSITION:
        type(ImmGetCompositionStringW(window()));
        break;
    case WM_SETTEXT:
        select(0, 0);
        announce_change();
        break;
    case EM_GETSEL:
        // As on the device, the selection's start and end, whichever way it was made.
        if (auto* const start = from_param<int*>(wparam))
            *start = static_cast<int>(std::min(anchor_, caret_));
        if (auto* const end = from_param<int*>(static_cast<WPARAM>(lparam)))
            *end = static_cast<int>(std::max(anchor_, caret_));
        break;
    case EM_SETSEL:
        select(wparam, static_cast<std::size_t>(lparam));
        break;
    case EM_SETREADONLY:
        update(is_read_only_, wparam != 0);
        break;
    case EM_SETINPUTMODE:
        takes_digits_only_ = lparam == EIM_NUMBERS;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        invalidate();
        break;
    }
    return Widget::on_message(message, wparam, lparam);
}

std::u16string EditBox::shown_text() const
{
    return has_style(ES_PASSWORD) ? std::u16string(text().size(), u'•') : text();
}

RECT EditBox::text_area() const
{
    const RECT box = GetClientRect(window());
    const int height = theme::regular_font().line_height();
    const int top = (box.bottom - height) / 2;
    return {scaled(5), top, box.right - scaled(5), top + height};
}

std::size_t EditBox::before(std::size_t position) const
{
    if (position >= 2 && after(position - 2) == position)
        return position - 2;
    return position > 0 ? position - 1 : 0;
}

std::size_t EditBox::after(std::size_t position) const
{
    if (position < text().size())
        next_code_point(text(), position);
    return position;
}

void EditBox::select(std::size_t anchor, std::size_t caret)
{
    anchor_ = std::min(anchor, text().size());
    caret_ = std::min(caret, text().size());
    invalidate();
}

void EditBox::move_caret(std::size_t position)
{
    select(GetKeyState(VK_SHIFT) < 0 ? anchor_ : position, position);
}

void EditBox::on_control_key(int key)
{
    if (key == 'A') {
        select(0, text().size());
    } else if (key == 'V') {
        type(clipboard_text());
    } else if ((key == 'C' || key == 'X') && anchor_ != caret_ && !has_style(ES_PASSWORD)) {
        set_clipboard_text(text().substr(selection_start(), selection_end() - selection_start()));
        if (key == 'X')
            erase_towards(caret_);
    }
}

void EditBox::type(std::u16string typed)
{
    std::erase_if(typed, [&](char16_t unit) {
        return unit < u' ' || (takes_digits_only_ && (unit < u'0' || unit > u'9'));
    });
    if (!typed.empty())
        replace(selection_start(), selection_end(), typed);
}

// Erases the selection, or without one from the caret to the position.
void EditBox::erase_towards(std::size_t position)
{
    const std::size_t other_end = anchor_ != caret_ ? anchor_ : position;
    if (other_end != caret_)
        replace(std::min(caret_, other_end), std::max(caret_, other_end), {});
}

void EditBox::replace(std::size_t start, std::size_t end, std::u16string_view replacement)
{
    if (is_read_only_)
        return;
    text().replace(start, end - start, replacement);
    select(start + replacement.size(), start + replacement.size());
    announce_change();
}

void EditBox::announce_change() const
{
    SendMessageW(owner(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
                 static_cast<LPARAM>(to_param(window())));
}

// The program creates these windows itself, so each gets its widget with its first message.
LRESULT edit_box_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (IsWindow(window) && !widget_of<EditBox>(window))
        attach_widget<EditBox>(window);
    return Widget::procedure(window, message, wparam, lparam);
}

} // namespace

void register_edit_box_class()
{
    RegisterClassW({.lpfnWndProc = edit_box_procedure, .lpszClassName = u"Edit"});
}

} // namespace platform

/*
 * Draws a row of buttons along the bottom of the screen and turns pen, keys and toolbar messages
 * into commands or menus for the owner. Pen and soft keys meet in click(), which posts a command
 * or opens the button's menu. Painting, hit testing and describe() share area_of(), so what is
 * shown and what reacts agree. A press lives in held_ and its highlight in lit_; losing the
 * capture ends both.
 */
#include "platform/shell/button_bar.h"

#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/shell/menu.h"
#include "platform/shell/theme.h"
#include "platform/windowing/input.h"
#include "platform/windowing/system.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

using theme::scaled;

constexpr int tool_padding = 10;

bool is_separator(const TBBUTTON& button)
{
    return (button.fsStyle & TBSTYLE_SEP) != 0;
}

// A separator is never enabled, whatever its state says.
bool is_enabled(const TBBUTTON& button)
{
    return (button.fsState & TBSTATE_ENABLED) && !is_separator(button);
}

} // namespace

ButtonBar::ButtonBar(HWND window, Layout layout, std::vector<TBBUTTON> buttons)
    : Widget(window)
    , layout_(layout)
    , buttons_(std::move(buttons))
{
    on_screen_changed();
}

bool ButtonBar::claims(int key) const
{
    // Back is claimed only when both override flags are set; one alone is not enough.
    return key == VK_TSOFT1 || key == VK_TSOFT2 ||
           (key == VK_TBACK && back_key_flags_ == (SHMBOF_NODEFAULT | SHMBOF_NOTIFY));
}

std::vector<ItemView> ButtonBar::describe() const
{
    std::vector<ItemView> views;
    for (int index = 0; index < count(); ++index) {
        const TBBUTTON& button = buttons_[index];
        views.push_back({.caption = button.iString,
                         .area = to_screen(area_of(index)),
                         .enabled = is_enabled(button),
                         .opens_menu = button.dwData != nullptr,
                         .separator = is_separator(button),
                         .highlighted = index == lit_});
    }
    return views;
}

void ButtonBar::paint(HDC dc)
{
    const RECT bar = GetClientRect(window());
    const auto draw_divider = [&](int x) {
        FillRect(dc, {x, scaled(6), x + scaled(1), bar.bottom - scaled(6)}, theme::bar_line);
    };

    FillRect(dc, bar, theme::bar);
    if (layout_ == Layout::SoftKeys)
        draw_divider(bar.center().x);
    for (int index = 0; index < count(); ++index) {
        if (is_separator(buttons_[index]))
            draw_divider(area_of(index).center().x);
        else
            paint_button(dc, index);
    }
}

void ButtonBar::paint_button(HDC dc, int index) const
{
    const TBBUTTON& button = buttons_[index];
    const RECT face = area_of(index).grown_by(-scaled(2));
    if (index == lit_)
        theme::fill_rounded(dc, face, scaled(4), theme::accent);
    theme::draw_label(dc, button.iString, face, DT_CENTER, theme::bold_font(),
                      is_enabled(button) ? theme::on_dark : theme::bar_muted);
}

void ButtonBar::on_pen_down(POINT point)
{
    // Capture keeps the pen's moves coming when it slides off the bar. held_ is no_button if the
    // pen lands on a separator or a disabled button.
    SetCapture(window());
    held_ = button_at(point);
    update(lit_, held_);
}

void ButtonBar::on_pen_move(POINT point)
{
    // The highlight goes out when the pen leaves the pressed button and returns with it; other
    // buttons never light up.
    if (held_ != no_button)
        update(lit_, button_at(point) == held_ ? held_ : no_button);
}

void ButtonBar::on_pen_up(POINT point)
{
    // Copied first, because releasing the capture brings WM_CAPTURECHANGED, which resets held_.
    // Releasing before the click also keeps that message from putting out the highlight of an open
    // menu.
    const int held = held_;
    ReleaseCapture();
    if (held != no_button && button_at(point) == held)
        click(held);
}

void ButtonBar::on_key_down(int key, bool is_repeat)
{
    if (key == VK_TBACK) {
        // The owner gets Back as a hot key, here without flags; WM_KEYUP posts the counterpart
        // with MOD_KEYUP.
        PostMessageW(owner(), WM_HOTKEY, 0, MAKELPARAM(0, VK_TBACK));
        return;
    }

    // On a tool bar the soft keys stand for the first two buttons.
    int buttons_to_pass = key - VK_TSOFT1;
    for (int index = 0; index < count() && !is_repeat; ++index) {
        // Separators are skipped without being counted. With a button, a separator and a button,
        // VK_TSOFT2 starts at 1, the first button lowers it to 0, and index 2 is clicked. A repeat
        // never enters the loop.
        if (!is_separator(buttons_[index]) && buttons_to_pass-- == 0) {
            click(index);
            return;
        }
    }
}

void ButtonBar::on_screen_changed()
{
    const auto [width, height] = device_model().screen;
    place({0, height - bar_height(), width, height});
}

LRESULT ButtonBar::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TB_BUTTONCOUNT:
        return count();
    case TB_INSERTBUTTON:
        return insert_button(wparam, *from_param<const TBBUTTON*>(lparam));
    case TB_DELETEBUTTON:
        return delete_button(wparam);
    case TB_SETBUTTONINFO:
        return change_button(wparam, *from_param<const TBBUTTONINFO*>(lparam));
    case SHCMBM_OVERRIDEKEY:
        // The low word selects the flags to change and the high word holds their new values. With
        // flags 3, a low word of 2 and a high word of 0 leave 1.
        if (wparam == VK_TBACK)
            back_key_flags_ =
                (back_key_flags_ & ~LOWORD(lparam)) | (HIWORD(lparam) & LOWORD(lparam));
        break;
    case WM_KEYUP:
        if (wparam == VK_TBACK)
            PostMessageW(owner(), WM_HOTKEY, 0, MAKELPARAM(MOD_KEYUP, VK_TBACK));
        break;
    case WM_CAPTURECHANGED:
        held_ = no_button;
        update(lit_, no_button);
        break;
    case WM_DESTROY:
        // Deleting one by one also destroys the menus attached to the buttons.
        while (count() > 0)
            delete_button(0);
        break;
    }
    return Widget::on_message(message, wparam, lparam);
}

int ButtonBar::natural_width(const TBBUTTON& button) const
{
    if (is_separator(button))
        return scaled(5);
    return theme::bold_font().text_width(button.iString) + 2 * scaled(tool_padding);
}

RECT ButtonBar::area_of(int index) const
{
    const RECT bar = GetClientRect(window());
    // Multiplying before dividing leaves no gap at odd widths: 241 pixels split into 0 to 120 and
    // 120 to 241.
    if (layout_ == Layout::SoftKeys)
        return {index * bar.right / 2, 0, (index + 1) * bar.right / 2, bar.bottom};

    int left = 0;
    int total = 0;
    for (int other = 0; other < count(); ++other) {
        if (other == index)
            left = total;
        total += natural_width(buttons_[other]);
    }

    // Buttons that do not all fit give way alike.
    const int right = left + natural_width(buttons_[index]);
    // When all fit, needed equals the bar's width and nothing is scaled. Widths of 100, 200 and
    // 100 on a bar of 240 need 400, so the middle button runs from 100 * 240 / 400 = 60 to 300 *
    // 240 / 400 = 180.
    const int needed = std::max(total, bar.right);
    return {left * bar.right / needed, 0, right * bar.right / needed, bar.bottom};
}

int ButtonBar::button_at(POINT point) const
{
    for (int index = 0; index < count(); ++index) {
        const TBBUTTON& button = buttons_[index];
        // A button without a caption ignores the pen, though a soft key can still click it.
        if (is_enabled(button) && !button.iString.empty() && area_of(index).contains(point))
            return index;
    }
    return no_button;
}

bool ButtonBar::insert_button(WPARAM index, const TBBUTTON& button)
{
    // An index past the end appends: 99 on a bar of two inserts at 2.
    buttons_.insert(buttons_.begin() + std::min(index, buttons_.size()), button);
    invalidate();
    return true;
}

bool ButtonBar::delete_button(WPARAM index)
{
    if (index >= buttons_.size())
        return false;
    DestroyMenu(buttons_[index].dwData);
    buttons_.erase(buttons_.begin() + index);
    invalidate();
    return true;
}

bool ButtonBar::change_button(WPARAM command, const TBBUTTONINFO& change)
{
    // The first button with this command is changed. A new command needs no repaint, as it is not
    // drawn.
    const auto button = std::ranges::find(buttons_, command, &TBBUTTON::idCommand);
    if (button == buttons_.end())
        return false;
    if (change.dwMask & TBIF_TEXT)
        update(button->iString, change.pszText);
    if (change.dwMask & TBIF_STATE)
        update(button->fsState, change.fsState);
    if (change.dwMask & TBIF_COMMAND)
        button->idCommand = change.idCommand;
    return true;
}

void ButtonBar::click(int index)
{
    // A copy, because the owner may rebuild the bar on any message.
    const TBBUTTON button = buttons_[index];
    // Checked here because keys arrive without a hit test. A disabled owner gets nothing.
    if (!is_enabled(button) || !IsWindowEnabled(owner()))
        return;
    if (!button.dwData) {
        PostMessageW(owner(), WM_COMMAND, button.idCommand,
                     static_cast<LPARAM>(to_param(window())));
        return;
    }

    // Measured before the owner hears of the menu, since its handler may change the buttons and
    // make the index stale.
    const RECT area = to_screen(area_of(index));
    const bool is_right_key = layout_ == Layout::SoftKeys && index > 0;
    // Sent, not posted, so that the owner can adjust the menu before it opens. The button stays
    // lit until the menu call returns.
    SendMessageW(owner(), WM_INITMENUPOPUP, to_param(button.dwData), button.idCommand);
    update(lit_, index);
    TrackPopupMenuEx(button.dwData,
                     TPM_BOTTOMALIGN | (is_right_key ? TPM_RIGHTALIGN : TPM_LEFTALIGN),
                     {is_right_key ? area.right : area.left, area.top}, owner());
    update(lit_, no_button);
}

} // namespace platform

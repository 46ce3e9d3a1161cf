#include "skinner/controls/control_edit_native_impl.h"

#include "base/log.h"
#include "platform/shell/edit_box.h"
#include "platform/windowing/input.h"
#include "platform/windowing/messages.h"
#include "skinner/controls/control_edit.h"
#include "skinner/form/form.h"

namespace skinner {

using platform::from_param;
using platform::to_param;

ControlEditNativeImpl::ControlEditNativeImpl(ControlEdit& owner)
    : owner_(owner)
{
    const HWND form_window = owner_.form().window();
    parent_monitor_.attach(form_window);

    const unsigned style = WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL |
                           (owner_.is_password() ? ES_PASSWORD : 0);
    attach(CreateWindowExW(0, u"edit", {}, style, 0, 0, 100, 30, form_window));
    os::get_log() << "ControlEditNativeImpl::ControlEditNativeImpl hwnd=" << to_param(window())
                  << " form_hwnd=" << to_param(form_window) << "\n";
}

ControlEditNativeImpl::~ControlEditNativeImpl()
{
    DestroyWindow(window());
}

void ControlEditNativeImpl::set_input_mode(std::u16string_view mode)
{
    if (mode == u"TextDefault")
        SendMessageW(window(), EM_SETINPUTMODE, 0, EIM_TEXT);
    else if (mode == u"Numbers")
        SendMessageW(window(), EM_SETINPUTMODE, 0, EIM_NUMBERS);
}

void ControlEditNativeImpl::set_text(std::u16string_view text)
{
    SetWindowTextW(window(), text);
}

bool ControlEditNativeImpl::restore_native_focus()
{
    SetFocus(window());
    return true;
}

void ControlEditNativeImpl::set_selection(int anchor, int caret)
{
    SendMessageW(window(), EM_SETSEL, anchor, caret);
}

std::optional<std::pair<int, int>> ControlEditNativeImpl::selection() const
{
    int start = 0;
    int end = 0;
    SendMessageW(window(), EM_GETSEL, to_param(&start), static_cast<LPARAM>(to_param(&end)));
    return std::pair{start, end};
}

void ControlEditNativeImpl::set_read_only(bool read_only)
{
    SendMessageW(window(), EM_SETREADONLY, read_only ? 1 : 0);
}

void ControlEditNativeImpl::set_visible(bool visible)
{
    ShowWindow(window(), visible ? SW_SHOW : SW_HIDE);
}

void ControlEditNativeImpl::on_focus_gained()
{
    SetFocus(window());
    set_selection(0, static_cast<int>(owner_.text().size()));
}

void ControlEditNativeImpl::set_rect(Point position, Point size)
{
    SetWindowPos(window(), position.x, position.y, size.x, size.y,
                 SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER);
}

std::optional<LRESULT> ControlEditNativeImpl::on_message(UINT message, WPARAM wparam,
                                                         LPARAM /*lparam*/)
{
    switch (message) {
    case WM_KEYDOWN:
        owner_.form().on_key_down(key_from_vk(static_cast<int>(wparam)));
        break;
    case WM_KEYUP:
        owner_.form().on_key_up(key_from_vk(static_cast<int>(wparam)));
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        log_focus_change(message, from_param<HWND>(wparam));
        break;
    }
    return std::nullopt;
}

void ControlEditNativeImpl::log_focus_change(UINT message, HWND other) const
{
    const bool gained = message == WM_SETFOCUS;
    const char* const place =
        gained ? "ControlEditNativeImpl::WM_SETFOCUS" : "ControlEditNativeImpl::WM_KILLFOCUS";
    const HWND parent = GetParent(other);
    const HWND form_window = owner_.form().window();
    const bool ours = other == form_window || parent == form_window;

    os::get_log() << place << " hwnd=" << to_param(window())
                  << (gained ? " old_hwnd=" : " new_hwnd=") << to_param(other)
                  << " par=" << to_param(parent) << "\n";
    os::get_log() << place << (gained ? " from " : " to ") << (ours ? "us\n" : "another app\n");
}

void ControlEditNativeImpl::on_en_change()
{
    // The box also reports the texts that it is given.
    const std::u16string text = GetWindowTextW(window());
    if (text == owner_.text())
        return;
    os::get_log() << "ControlEditNativeImpl::on_en_change text=" << owner_.loggable(text) << "\n";
    owner_.content_.assign(text);
    owner_.text_changed();
}

std::optional<LRESULT> ControlEditNativeImpl::ControlEditParentMonitor::on_message(UINT message,
                                                                                   WPARAM wparam,
                                                                                   LPARAM lparam)
{
    if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE &&
        from_param<HWND>(lparam) == impl_.window())
        impl_.on_en_change();
    return std::nullopt;
}

} // namespace skinner

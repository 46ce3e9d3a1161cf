/*
 * Turns window messages into calls on the widget that a window holds, and provides the loop behind
 * modal windows. The static procedure looks the widget up for each message and passes it to
 * handle, which unpacks the parameters for the virtual operations and leaves the rest to
 * on_message. A shell window is created first and given its widget afterwards.
 */
#include "platform/shell/widget.h"

#include "platform/windowing/cursor.h"
#include "platform/windowing/input.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/painting.h"

namespace platform {

Widget::Widget(HWND window)
    : window_(window)
{
}

LRESULT Widget::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    const std::shared_ptr<Widget> widget = widget_of<Widget>(window);
    // Messages that arrive before attach_widget has stored the widget get the default treatment.
    return widget ? widget->handle(message, wparam, lparam)
                  : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Widget::handle(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT painting;
        paint(BeginPaint(window_, painting));
        EndPaint(window_, painting);
        return 0;
    }
    case WM_LBUTTONDOWN:
        on_pen_down(point_from_param(lparam));
        return 0;
    case WM_MOUSEMOVE:
        SetCursor(LoadCursorW(IDC_ARROW));
        on_pen_move(point_from_param(lparam));
        return 0;
    case WM_LBUTTONUP:
        on_pen_up(point_from_param(lparam));
        return 0;
    case WM_KEYDOWN:
        // KF_REPEAT is set when the key was already down.
        on_key_down(static_cast<int>(wparam), (HIWORD(lparam) & KF_REPEAT) != 0);
        return 0;
    case WM_WININICHANGE:
        on_screen_changed();
        return 0;
    default:
        return on_message(message, wparam, lparam);
    }
}

LRESULT Widget::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcW(window_, message, wparam, lparam);
}

HWND Widget::owner() const
{
    return GetParent(window_);
}

void Widget::place(const RECT& area) const
{
    MoveWindow(window_, area.left, area.top, area.width(), area.height());
}

void Widget::invalidate() const
{
    InvalidateRect(window_);
}

RECT Widget::to_screen(const RECT& area) const
{
    const POINT corner = ClientToScreen(window_, {});
    return area.moved_by(corner.x, corner.y);
}

HWND create_shell_window(std::u16string_view class_name, HWND owner)
{
    // This runs again for a name used before, and the result is not looked at.
    RegisterClassW({.lpfnWndProc = Widget::procedure, .lpszClassName = std::u16string(class_name)});
    return CreateWindowExW(WS_EX_TOPMOST, class_name, class_name, WS_POPUP | WS_VISIBLE, 0, 0, 0, 0,
                           IsWindow(owner) ? owner : nullptr);
}

void run_modally(HWND window)
{
    // Losing the capture can set off anything, so the window may be gone after it.
    find_window(window)->takes_all_input = true;
    ReleaseCapture();

    for (MSG message; IsWindow(window);) {
        // GetMessageW gives false for WM_QUIT. The window can also go while it waits, and then the
        // message it brings is not for this loop. Either way the message is put back at the head
        // of the queue, and the loop ends.
        const bool is_quit = !GetMessageW(message);
        if (is_quit || !IsWindow(window)) {
            // It belongs to the loop outside, and may be the one that ends it.
            ui_queue().post_first(message);
            DestroyWindow(window);
        } else {
            DispatchMessageW(message);
        }
    }
}

} // namespace platform

/*
 * Draws the active window's text and OK button in a bar across the screen, and turns a click on
 * that button into a command for the window. The bar keeps no copy of the window's state:
 * painting, pen events and the shell view each look it up afresh, so a change has to invalidate
 * the bar to be seen, as SHDoneButton does.
 */
#include "platform/shell/title_bar.h"

#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/shell/push_button.h"
#include "platform/shell/shell.h"
#include "platform/shell/theme.h"
#include "platform/shell/widget.h"
#include "platform/windowing/input.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/session.h"

namespace platform {

namespace {

using theme::scaled;

// Empty when the active window has none. The bar begins at the screen's corner.
RECT done_button_area()
{
    const Window* active = find_window(GetForegroundWindow());
    if (!active || !active->has_done_button)
        return {};
    // On a screen 240 wide with a bar of 26 this gives 200 to 236 across and 4 to 22 down.
    const int right = device_model().screen.cx - scaled(4);
    return {right - scaled(36), scaled(4), right, bar_height() - scaled(4)};
}

class TitleBar final : public Widget {
public:
    explicit TitleBar(HWND window)
        : Widget(window)
    {
        on_screen_changed();
    }

private:
    void on_screen_changed() override { place({0, 0, device_model().screen.cx, bar_height()}); }

    void paint(HDC dc) override
    {
        RECT title = GetClientRect(window());
        FillRect(dc, title, theme::bar);
        if (const RECT done = done_button_area(); !done.empty()) {
            done_.paint(dc, done, u"OK");
            title.right = done.left;
        }
        title.left += scaled(8);
        title.right -= scaled(6);
        theme::draw_label(dc, GetWindowTextW(GetForegroundWindow()), title, DT_LEFT,
                          theme::bold_font(), theme::on_dark);
    }

    void on_pen_down(POINT point) override
    {
        // With the capture, the bar still gets the moves and the release when the pen slides off
        // it.
        SetCapture(window());
        done_.pen_down(done_button_area(), point);
        invalidate();
    }

    void on_pen_move(POINT point) override
    {
        if (done_.pen_move(done_button_area(), point))
            invalidate();
    }

    void on_pen_up(POINT point) override
    {
        // pen_up comes first in the test, so the press ends even if the window is disabled. The
        // command is posted, so it is handled after this event.
        if (done_.pen_up(done_button_area(), point) && IsWindowEnabled(GetForegroundWindow()))
            PostMessageW(GetForegroundWindow(), WM_COMMAND, IDOK);
        // Released last, because the loss of the capture resets done_, and the click would be
        // gone.
        ReleaseCapture();
    }

    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override
    {
        if (message == WM_CAPTURECHANGED) {
            done_ = {};
            invalidate();
        }
        return Widget::on_message(message, wparam, lparam);
    }

    PushButton done_;
};

} // namespace

HWND create_title_bar()
{
    return attach_widget<TitleBar>(create_shell_window(u"tray", nullptr))->window();
}

void describe_title_bar(ShellView& view)
{
    view.title = GetWindowTextW(GetForegroundWindow());
    if (const RECT done = done_button_area(); !done.empty())
        view.done_button = done;
}

} // namespace platform

bool SHDoneButton(HWND handle, DoneButtonState state)
{
    platform::Window* window = platform::find_window(handle);
    if (!window || platform::device_model().kind == platform::DeviceKind::Smartphone)
        return false;
    // States other than SHDB_SHOW hide the button.
    window->has_done_button = state == SHDB_SHOW;
    InvalidateRect(platform::session().title_bar);
    return true;
}

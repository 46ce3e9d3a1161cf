// A device program on the desktop that says on standard output what reaches it. It paints each tap
// as a dot on a plain ground, and Ctrl+C and Ctrl+V copy its argument and report the clipboard.

#include "desktop/desktop_host.h"
#include "platform/gdi/raster.h"
#include "platform/shell/gesture.h"
#include "platform/unicode.h"
#include "platform/windowing/clipboard.h"
#include "platform/windowing/input.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/window.h"

#include <iostream>

namespace {

// Set by main before the window exists and only read after that, so Ctrl+C has its text from the
// first key on.
std::u16string text_to_copy;
// All zeros until the first tap, so it covers no pixel before that.
RECT dot;

// The parts become one line, and std::endl flushes it, so a process that reads through a pipe gets
// the line at once instead of when a buffer fills.
template <typename... Parts>
void say(const Parts&... parts)
{
    (std::cout << ... << parts) << std::endl;
}

void paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, paint);
    FillRect(dc, GetClientRect(window), RGB(10, 20, 30));
    FillRect(dc, dot, RGB(200, 100, 50));
    EndPaint(window, paint);
}

void on_pen_down(HWND window, POINT point)
{
    // The right and bottom edges lie outside a RECT, so a tap at (5, 7) gives {5, 7, 6, 8}, a
    // single pixel.
    dot = {point.x, point.y, point.x + 1, point.y + 1};
    InvalidateRect(window, dot);
    const POINT on_screen = ClientToScreen(window, point);
    const bool is_held = SHRecognizeGesture({window, point}) == GN_CONTEXTMENU;
    say(is_held ? "hold " : "tap ", on_screen.x, " ", on_screen.y);
}

void on_key_down(WPARAM key)
{
    say("down ", key);
    // A negative state means that the key is down. Letter keys carry the code of their capital,
    // with or without Shift.
    if (GetKeyState(VK_CONTROL) < 0 && key == 'C')
        platform::set_clipboard_text(text_to_copy);
    if (GetKeyState(VK_CONTROL) < 0 && key == 'V')
        say("pasted [", platform::to_utf8(platform::clipboard_text()), "]");
}

LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_PAINT)
        paint(window);
    else if (message == WM_LBUTTONDOWN)
        on_pen_down(window, platform::point_from_param(lparam));
    else if (message == WM_KEYDOWN)
        on_key_down(wparam);
    else if (message == WM_KEYUP)
        say("up ", wparam);
    else if (message == WM_CHAR)
        say("char ", wparam);
    else if (message == WM_IME_COMPOSITION)
        say("text ", platform::to_utf8(ImmGetCompositionStringW(window)));
    else if (message == WM_DESTROY)
        platform::quit_message_loops();
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

int main(int, char** arguments)
{
    text_to_copy = platform::to_utf16(arguments[1]);
    desktop::DesktopHost host([] {});
    // Declared after the host that it refers to, so it is destroyed first.
    const platform::HostAttachment attachment(host, {});

    RegisterClassW({.lpfnWndProc = window_proc, .lpszClassName = u"Echo"});
    CreateWindowExW(0, u"Echo", u"Echo", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr);
    // The loop ends once WM_DESTROY has asked the message loops to quit. TranslateMessage makes
    // the WM_CHAR messages that window_proc reports.
    for (MSG message; GetMessageW(message);) {
        TranslateMessage(message);
        DispatchMessageW(message);
    }
}

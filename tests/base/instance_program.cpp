// The least program that keeps the single-instance rule. It says what it does on standard output,
// and its start-up lasts until a line arrives on standard input.

#include "base/application.h"
#include "platform/unicode.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window.h"

#include <iostream>

namespace {

// std::endl flushes, so whoever reads the output through a pipe gets each line at once.
void say(const std::string& line)
{
    std::cout << line << std::endl;
}

LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COPYDATA) {
        const auto& data = *platform::from_param<const COPYDATASTRUCT*>(lparam);
        // cbData counts bytes and a UTF-16 unit takes two, so "close" arrives as 10 bytes. The
        // length is passed on, so no terminator is needed.
        const std::u16string text(static_cast<const char16_t*>(data.lpData), data.cbData / 2);
        say(platform::to_utf8(GetWindowTextW(window) + u" got [" + text + u"]"));
        if (text == u"close")
            DestroyWindow(window);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void create_forms(const std::u16string& window_class)
{
    RegisterClassW({.lpfnWndProc = window_proc, .lpszClassName = window_class});
    const HWND main = CreateWindowExW(0, window_class, u"main", WS_POPUP, 0, 0, 1, 1, nullptr);
    // For a popup window the last argument is its owner, so destroying main destroys the dialog
    // too.
    CreateWindowExW(0, window_class, u"dialog", WS_POPUP, 0, 0, 1, 1, main);
}

} // namespace

int main(int, char** arguments)
{
    os::Application application(u"Test");
    // When this succeeds the process ends with status 0 and has made no window of its own.
    if (application.find_previous_instance(platform::to_utf16(arguments[1]))) {
        say("handed over");
        return 0;
    }

    say("starting");
    // Start-up is held open here, with the lock not yet released and no window made.
    std::cin.ignore();
    create_forms(application.window_class_name());
    // Released only once both windows exist, so the next holder of the lock can find them.
    application.release_instance_lock();
    say("running");

    for (MSG message; GetMessageW(message);)
        DispatchMessageW(message);
}

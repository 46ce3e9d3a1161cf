#include "platform/shell/alert.h"

#include "platform/shell/message_box.h"
#include "platform/shell/shell.h"
#include "platform/unicode.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/user_input.h"
#include "platform/windowing/window_tree.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform {

namespace {

// How long another thread waits for the UI thread, which may in turn be waiting for it.
constexpr std::chrono::seconds patience{2};

std::atomic<bool> is_attended = false;
std::atomic<bool> is_showing = false;

[[noreturn]] void show_and_terminate(std::u16string_view caption, std::u16string_view text)
{
    if (!is_showing.exchange(true)) {
        // The program is broken, so none of it runs while the box is up. Its pictures stay.
        for (HWND window : window_tree().all()) {
            if (!find_window(window)->topmost)
                SetWindowLongW(window, GWL_WNDPROC, DefWindowProcW);
        }
        MessageBoxW(nullptr, text, caption, MB_OK);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void set_alerts_attended(bool attended)
{
    is_attended = attended;
}

void alert_and_terminate(std::u16string_view caption, std::u16string_view text)
{
    std::fprintf(stderr, "%s: %s\n", to_utf8(caption).c_str(), to_utf8(text).c_str());
    if (is_attended && is_ui_thread())
        show_and_terminate(caption, text);

    if (is_attended) {
        // The views stay good, as this call never returns.
        post_to_ui_thread([=] {
            if (!is_showing)
                show_and_terminate(caption, text);
        });
        do
            std::this_thread::sleep_for(patience);
        while (is_showing);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform

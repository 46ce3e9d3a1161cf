/*
 * Switches the device on and off around a host, and lets other threads steer it. Requests to turn
 * the screen, close the program or quit are posted to the UI thread, so session state changes
 * there. Closing works through the session's idle hook, which asks one window per call.
 */
#include "platform/host.h"

#include "platform/shell/shell.h"
#include "platform/windowing/compositor.h"
#include "platform/windowing/input_router.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/session.h"
#include "platform/windowing/user_input.h"
#include "platform/windowing/window_tree.h"

#include <set>
#include <utility>

namespace platform {

namespace {

// The windows that have been asked to close since the user last closed the program.
std::set<HWND> asked_to_close;

HWND window_in_front()
{
    // The window that takes input comes first; otherwise the first visible one in enumeration
    // order. Returning false ends the enumeration.
    HWND found = window_tree().input_taker();
    EnumWindows([&](HWND window) {
        if (!found && IsWindowVisible(window))
            found = window;
        return !found;
    });
    return found;
}

void close_window_in_front()
{
    const HWND window = window_in_front();
    // With no window left the hook removes itself.
    if (!window)
        session().on_idle = nullptr;
    else if (asked_to_close.insert(window).second)
        PostMessageW(window, WM_CLOSE);
}

void destroy_all_windows()
{
    // Whatever hooked a window that is still here may be gone already.
    for (HWND window : window_tree().all())
        SetWindowLongW(window, GWL_WNDPROC, DefWindowProcW);
    for (HWND window : window_tree().all())
        DestroyWindow(window);
}

} // namespace

HostAttachment::HostAttachment(Host& host, const DeviceModel& model)
{
    // The thread, host and model are set before the shell starts, as later steps may read them.
    become_ui_thread();
    session().host = &host;
    session().model = model;
    ui_queue().set_host(&host);
    compositor().damage_all();
    start_shell(host);
}

HostAttachment::~HostAttachment()
{
    // The windows go while host and session still exist, since destroying them runs their
    // procedures. Only then are the queues emptied, so messages posted on the way go too.
    stop_shell();
    destroy_all_windows();
    ui_queue().set_host(nullptr);
    ui_queue().clear();
    input_queue().clear();
    input_router() = {};
    session() = {};
    set_ui_thread({});
}

void become_ui_thread()
{
    set_ui_thread(std::this_thread::get_id());
}

const Bitmap& screen()
{
    return *compositor().screen();
}

void turn_screen()
{
    post_to_ui_thread([] {
        SIZE& size = session().model.screen;
        std::swap(size.cx, size.cy);
        compositor().damage_all();
        announce_setting_change(SETTINGCHANGE_RESET);
    });
}

void close_program()
{
    post_to_ui_thread([] {
        // Forgetting earlier requests lets a window that once refused be asked again.
        asked_to_close.clear();
        session().on_idle = close_window_in_front;
    });
}

void quit_message_loops()
{
    post_to_ui_thread([] { session().quitting = true; });
}

} // namespace platform

/*
 * Picks the next message for a caller and delivers messages to window procedures. On the UI thread
 * the sources are tried in a fixed order: quitting, posted messages, user input turned into posts,
 * paint requests and lastly timers. Other threads have only their own posted messages. Sending
 * calls the window procedure directly, whereas posting goes through the UI queue.
 */
#include "platform/windowing/messages.h"

#include "platform/windowing/input_router.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/session.h"
#include "platform/windowing/timer_list.h"
#include "platform/windowing/window.h"
#include "platform/windowing/window_tree.h"

using namespace platform;

namespace {

std::optional<MSG> paint_request(const MessageFilter& filter)
{
    // Nothing is taken off here: the same window is reported again until its invalid area is
    // empty. Windows come in the order in which the compositor draws them.
    for (const Window* window : window_tree().on_screen()) {
        if (!window->invalid.empty() && filter.admits(window->handle, WM_PAINT))
            return MSG{window->handle, WM_PAINT};
    }
    return std::nullopt;
}

// Everything but the timers.
std::optional<MSG> take_pressing_message(const MessageFilter& filter, PeekMode mode)
{
    // Where input goes depends on what the messages before it do, so it is routed one event at a
    // time, and not at all for a caller that leaves other messages waiting.
    do {
        // Checked ahead of the queue and regardless of the filter, so quitting overtakes messages
        // that are still waiting. The flag stays set, so later calls get WM_QUIT as well.
        if (session().quitting)
            return MSG{nullptr, WM_QUIT};
        if (const auto posted = ui_queue().take(filter, mode))
            return posted;
    } while (filter.admits_all() && input_router().route_next());
    return paint_request(filter);
}

std::optional<MSG> take_ui_message(const MessageFilter& filter, PeekMode mode)
{
    const auto pressing = take_pressing_message(filter, mode);
    return pressing ? pressing : timers().take_due(filter, mode);
}

MSG wait_for_ui_message(const MessageFilter& filter)
{
    // Timers are left out of this first try, so that even with one due the loop reaches the rest
    // below at least once before a WM_TIMER is returned.
    std::optional<MSG> message = take_pressing_message(filter, PM_REMOVE);
    while (!message) {
        if (session().on_idle && filter.admits_all())
            session().on_idle();

        // The host has its turn even when a timer is due, or a slow timer would shut the user out.
        rest(timers().time_to_next(filter));
        message = take_ui_message(filter, PM_REMOVE);
    }
    return *message;
}

MSG wait_for_thread_message(const MessageFilter& filter)
{
    MessageQueue& queue = this_thread_queue();
    // The sleep is the loop's last step, so the queue is searched before the first sleep and again
    // after each wake. A wake may be for a message that the filter refuses.
    for (;; queue.sleep(std::nullopt)) {
        if (const auto message = queue.take(filter, PM_REMOVE))
            return *message;
    }
}

} // namespace

bool GetMessageW(MSG& message, HWND window, UINT first, UINT last)
{
    const MessageFilter filter = {window, first, last};
    message = is_ui_thread() ? wait_for_ui_message(filter) : wait_for_thread_message(filter);
    return message.message != WM_QUIT;
}

bool PeekMessageW(MSG& message, HWND window, UINT first, UINT last, PeekMode mode)
{
    const MessageFilter filter = {window, first, last};
    const auto found =
        is_ui_thread() ? take_ui_message(filter, mode) : this_thread_queue().take(filter, mode);
    // Without a match the caller's message is left as it was. Unlike GetMessageW, this gives true
    // for WM_QUIT.
    if (found)
        message = *found;
    return found.has_value();
}

void TranslateMessage(const MSG& message)
{
    // At the head, the character comes before anything already posted: with a WM_KEYUP waiting,
    // the order becomes WM_CHAR, WM_KEYUP. Keys that type nothing have character 0.
    if (message.message == WM_KEYDOWN && message.character != 0)
        ui_queue().post_first({message.hwnd, WM_CHAR, message.character, message.lParam});
}

LRESULT DispatchMessageW(const MSG& message)
{
    return SendMessageW(message.hwnd, message.message, message.wParam, message.lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The procedure is looked up at each call, so a replaced GWL_WNDPROC takes effect from the
    // next message, even one posted earlier.
    return CallWindowProcW(GetWindowLongW(window, GWL_WNDPROC), window, message, wparam, lparam);
}

bool PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!IsWindow(window))
        return false;
    ui_queue().post({window, message, wparam, lparam});
    return true;
}

bool SetTimer(HWND window, WPARAM id, std::chrono::milliseconds period)
{
    if (!IsWindow(window))
        return false;
    timers().start(window, id, period);
    return true;
}

bool KillTimer(HWND window, WPARAM id)
{
    return timers().stop(window, id);
}

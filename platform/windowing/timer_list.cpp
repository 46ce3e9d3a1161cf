/*
 * Keeps the running timers with the uptime at which each is next due, and works out on request
 * which comes first. The message filter decides which timers a call considers. Taking a tick with
 * PM_REMOVE moves its timer on to a later time, while peeking leaves it due.
 */
#include "platform/windowing/timer_list.h"

#include "platform/clock.h"

#include <algorithm>

namespace platform {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

void TimerList::start(HWND window, WPARAM id, milliseconds period)
{
    // Starting a timer that already runs replaces it, so its period counts from now.
    stop(window, id);

    // A timer that is always due would never let the thread sleep.
    period = std::max(period, 1ms);
    // With a period of at least 1 ms, take_due can also divide by it.
    timers_.push_back({window, id, period, uptime() + period});
}

bool TimerList::stop(HWND window, WPARAM id)
{
    const auto is_it = [&](const Timer& timer) { return timer.window == window && timer.id == id; };
    return std::erase_if(timers_, is_it) > 0;
}

void TimerList::stop_all_of(HWND window)
{
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<milliseconds> TimerList::time_to_next(const MessageFilter& filter)
{
    const Timer* timer = earliest(filter);
    if (!timer)
        return std::nullopt;
    // An overdue timer would otherwise give a negative wait.
    return std::max(timer->due - uptime(), 0ms);
}

std::optional<MSG> TimerList::take_due(const MessageFilter& filter, PeekMode mode)
{
    Timer* timer = earliest(filter);
    const milliseconds now = uptime();
    if (!timer || timer->due > now)
        return std::nullopt;

    // Whole periods, so that a late tick does not delay those after it.
    if (mode == PM_REMOVE)
        timer->due += ((now - timer->due) / timer->period + 1) * timer->period;
    return MSG{timer->window, WM_TIMER, timer->id};
}

TimerList::Timer* TimerList::earliest(const MessageFilter& filter)
{
    Timer* found = nullptr;
    for (Timer& timer : timers_) {
        // Of timers due at the same time, the one started first wins.
        if (filter.admits(timer.window, WM_TIMER) && (!found || timer.due < found->due))
            found = &timer;
    }
    return found;
}

TimerList& timers()
{
    static TimerList list;
    return list;
}

} // namespace platform

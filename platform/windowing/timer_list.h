#pragma once

#include "platform/windowing/message_queue.h"

#include <chrono>
#include <optional>
#include <vector>

namespace platform {

// The timers of all windows. A timer queues nothing: it is only due or not.
class TimerList {
public:
    void start(HWND window, WPARAM id, std::chrono::milliseconds period);
    bool stop(HWND window, WPARAM id);
    void stop_all_of(HWND window);

    // 0 when one is due, and nothing when none runs.
    std::optional<std::chrono::milliseconds> time_to_next(const MessageFilter& filter);

    // The WM_TIMER of the timer that has been due longest.
    std::optional<MSG> take_due(const MessageFilter& filter, PeekMode mode);

private:
    struct Timer {
        HWND window;
        WPARAM id;
        std::chrono::milliseconds period;
        std::chrono::milliseconds due;
    };

    Timer* earliest(const MessageFilter& filter);

    std::vector<Timer> timers_;
};

TimerList& timers();

} // namespace platform

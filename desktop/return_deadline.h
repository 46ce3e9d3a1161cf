#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {

// Ends the process with exit status 1 where the UI thread, once the display has gone away, does not
// come back to the program's loop within a bound. libX11 lets most calls return after the loss, but
// one whose request is larger than its buffer tries to send it for ever, and a thread that never
// comes back can close nothing, whether the loss or a signal asks it to.
class ReturnDeadline {
public:
    explicit ReturnDeadline(std::chrono::milliseconds bound);

    // The host goes only once the UI thread is out of its calls, so this meets the deadline, and
    // waits for the watch to end.
    ~ReturnDeadline();
    ReturnDeadline(const ReturnDeadline&) = delete;
    ReturnDeadline& operator=(const ReturnDeadline&) = delete;

    // Called on the UI thread inside the call that has met the loss. The watch has a thread of its
    // own, for this one may never return; where that thread cannot be made, the program ends at
    // once.
    void start();

    // The UI thread is back in the program's loop, which no longer speaks to the display.
    void meet();

private:
    void watch();

    const std::chrono::milliseconds bound_;
    std::mutex mutex_;
    std::condition_variable met_;
    bool is_met_ = false;
    std::thread watcher_;
};

} // namespace desktop

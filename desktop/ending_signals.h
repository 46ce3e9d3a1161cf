#pragma once

#include "platform/descriptor.h"

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace desktop {

// SIGTERM, SIGHUP and SIGINT: a logout, a closed terminal and Ctrl-C. One thread takes them for
// the whole process, as the UI thread may be waiting for another instance or be held up. Until the
// program has a window they end it at once, for nothing of the user's is there to keep; from then
// on each asks for the close that the window's close button asks for. A Ctrl-C that follows one of
// them still ends the program at once, for a person who does not want to wait for that close. One
// that the parent ignores stays ignored, by the program and by the programs that it starts.
class EndingSignals {
public:
    // Make it before any other thread starts: each inherits the mask that keeps the signals from
    // ending or interrupting it. The close is called on the thread that takes them.
    explicit EndingSignals(std::function<void()> close);

    // A signal that comes later stays blocked, and is dropped when the process ends.
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    void close_in_order() { closes_in_order_ = true; }

    // Takes the signals out of a mask, for a child that they must end as they end any program. One
    // that is ignored here is ignored there too, for an ignored action outlives exec.
    static void unblock(sigset_t& mask);

private:
    std::optional<int> next_signal() const;
    void take_signals();

    std::function<void()> close_;
    std::atomic<bool> closes_in_order_ = false;
    platform::Descriptor signals_;
    platform::Descriptor stop_signal_;
    std::thread thread_;
};

} // namespace desktop

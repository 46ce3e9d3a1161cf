#pragma once

// The device's clock. It follows the host's steady clock unless a test has taken it in hand.

#include <chrono>
#include <cstdint>
#include <functional>

// Milliseconds since the device was switched on; wraps after 49 days.
std::uint32_t GetTickCount();

namespace platform {

// The same time as GetTickCount, without the wrap. It never runs backwards.
std::chrono::milliseconds uptime();

// While one of these lives, time stands still except when it is advanced.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(std::chrono::milliseconds step);
};

// While one of these lives, every advance of a manual clock calls it, on the advancing thread and
// with the new time in force. The call must not make or destroy an observer.
class ClockObserver {
public:
    explicit ClockObserver(std::function<void()> on_advance);
    ~ClockObserver();
    ClockObserver(const ClockObserver&) = delete;
    ClockObserver& operator=(const ClockObserver&) = delete;

private:
    std::function<void()> on_advance_;
};

} // namespace platform

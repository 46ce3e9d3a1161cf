#pragma once

// The device's clock. It follows the host's steady clock unless a test has taken it in hand.

#include <chrono>
#include <cstdint>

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

} // namespace platform

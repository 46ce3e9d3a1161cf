#include "platform/clock.h"

#include <mutex>
#include <optional>

namespace platform {

namespace {

using std::chrono::milliseconds;

std::mutex clock_mutex;
std::optional<milliseconds> manual_time;

// How far manual clocks have left the device's clock from the host's.
milliseconds lead_over_host{0};

milliseconds host_time()
{
    return duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

milliseconds uptime()
{
    const std::scoped_lock lock(clock_mutex);
    return manual_time ? *manual_time : host_time() + lead_over_host;
}

ManualClock::ManualClock()
{
    const std::scoped_lock lock(clock_mutex);
    manual_time = host_time() + lead_over_host;
}

ManualClock::~ManualClock()
{
    const std::scoped_lock lock(clock_mutex);
    lead_over_host = *manual_time - host_time();
    manual_time.reset();
}

void ManualClock::advance(milliseconds step)
{
    const std::scoped_lock lock(clock_mutex);
    *manual_time += step;
}

} // namespace platform

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(platform::uptime().count());
}

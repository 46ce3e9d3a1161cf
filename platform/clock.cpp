/*
 * Keeps one time for the whole process, which is either the host's steady clock plus a lead or a
 * manual value that stands still. A manual clock starts from the current time and, when it goes,
 * turns its distance from the host into the new lead, so the time carries on without a jump.
 * Advancing it also calls the registered observers.
 */
#include "platform/clock.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

using std::chrono::milliseconds;

std::mutex clock_mutex;
std::optional<milliseconds> manual_time;

// How far manual clocks have left the device's clock from the host's.
milliseconds lead_over_host{0};

// Apart from the clock's own lock, because observers read the time.
std::mutex observers_mutex;
// Points into the living ClockObserver objects, which cannot be copied and remove their entry when
// destroyed.
std::vector<const std::function<void()>*> observers;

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
    // If manual time has reached 1050 when the host is at 1010, the lead becomes 40 and uptime
    // continues from 1050.
    lead_over_host = *manual_time - host_time();
    manual_time.reset();
}

void ManualClock::advance(milliseconds step)
{
    {
        // Released before the observers run, because uptime takes this same lock and would
        // deadlock.
        const std::scoped_lock lock(clock_mutex);
        *manual_time += step;
    }
    const std::scoped_lock lock(observers_mutex);
    for (const auto* on_advance : observers)
        (*on_advance)();
}

ClockObserver::ClockObserver(std::function<void()> on_advance)
    : on_advance_(std::move(on_advance))
{
    const std::scoped_lock lock(observers_mutex);
    observers.push_back(&on_advance_);
}

ClockObserver::~ClockObserver()
{
    const std::scoped_lock lock(observers_mutex);
    std::erase(observers, &on_advance_);
}

} // namespace platform

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(platform::uptime().count());
}

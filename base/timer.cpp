/*
 * Computes a due tick, hands the timer to the active scheduler and passes its run() on to the
 * listener.
 */
#include "base/timer.h"

#include "base/active_scheduler.h"
#include "platform/clock.h"

namespace liba {

Timer::Timer(Listener& listener)
    : listener_(listener)
{
}

Timer::~Timer()
{
    cancel();
}

void Timer::start(double seconds)
{
    cancel();
    // For 2.5 seconds this adds 2500; the unsigned sum wraps around at 32 bits.
    due_tick_ = GetTickCount() + static_cast<std::int32_t>(seconds * 1000);
    set_active();
    scheduler().add_timer(*this);
}

void Timer::run()
{
    listener_.on_timer(*this);
}

void Timer::do_cancel()
{
    if (scheduler().remove_timer(*this))
        notify();
}

} // namespace liba

#include "base/event.h"

namespace liba {

void Event::wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return is_set_; });
}

void Event::set()
{
    // Notified under the lock, because a waiter may destroy the event as soon as it wakes.
    const std::scoped_lock lock(mutex_);
    is_set_ = true;
    changed_.notify_all();
}

void Event::reset()
{
    const std::scoped_lock lock(mutex_);
    is_set_ = false;
}

} // namespace liba

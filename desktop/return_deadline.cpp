/*
 * Holds the process to a time limit: start() sets a thread waiting on met_, and either meet()
 * wakes it in time or watch() ends the process.
 */
#include "desktop/return_deadline.h"

#include <cstdlib>
#include <system_error>

namespace desktop {

ReturnDeadline::ReturnDeadline(std::chrono::milliseconds bound)
    : bound_(bound)
{
}

ReturnDeadline::~ReturnDeadline()
{
    meet();
    if (watcher_.joinable())
        watcher_.join();
}

void ReturnDeadline::start()
{
    if (watcher_.joinable())
        return;
    try {
        watcher_ = std::thread(&ReturnDeadline::watch, this);
    } catch (const std::system_error&) {
        std::_Exit(EXIT_FAILURE);
    }
}

void ReturnDeadline::meet()
{
    {
        const std::scoped_lock lock(mutex_);
        is_met_ = true;
    }
    met_.notify_one();
}

// No destructor runs, for the UI thread is still inside its call.
void ReturnDeadline::watch()
{
    std::unique_lock lock(mutex_);
    // The predicate reads is_met_ under the lock, so a meet() that came before the wait still
    // counts.
    if (!met_.wait_for(lock, bound_, [this] { return is_met_; }))
        std::_Exit(EXIT_FAILURE);
}

} // namespace desktop

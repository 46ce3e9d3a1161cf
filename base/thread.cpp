/*
 * Runs a derived class's run() on a std::thread. Two atomic flags carry its state, while the mutex
 * guards the thread handle alone.
 */
#include "base/thread.h"

#include "platform/thread_priority.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace liba {

Thread::~Thread()
{
    join();
}

bool Thread::start()
{
    if (running_)
        return false;
    // A finished run leaves its thread joinable, and assigning over a joinable std::thread ends
    // the program.
    join();

    stop_requested_ = false;
    // Set before the thread exists, or a short run() could clear the flag first and leave it stuck
    // at true.
    running_ = true;
    try {
        const std::scoped_lock lock(thread_mutex_);
        thread_ = std::thread(&Thread::thread_proc, this);
    } catch (const std::system_error&) {
        running_ = false;
        return false;
    }
    return true;
}

void Thread::join()
{
    // The wait is outside the lock, which run() may still want.
    std::thread ending;
    {
        const std::scoped_lock lock(thread_mutex_);
        ending.swap(thread_);
    }
    if (ending.joinable())
        ending.join();
}

bool Thread::set_priority(int priority)
{
    using enum platform::ThreadPriority;
    constexpr std::array levels = {Lowest, BelowNormal, Normal, AboveNormal, Highest};

    const std::scoped_lock lock(thread_mutex_);
    // Priority 5 is clamped to 2 and gives index 4, Highest.
    return platform::set_thread_priority(thread_, levels[std::clamp(priority, -2, 2) + 2]);
}

std::thread::id Thread::id() const
{
    const std::scoped_lock lock(thread_mutex_);
    return thread_.get_id();
}

void Thread::thread_proc()
{
    run();
    running_ = false;
}

} // namespace liba

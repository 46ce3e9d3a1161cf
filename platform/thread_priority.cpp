/*
 * Maps a priority level to a Linux scheduling policy and applies it to a running thread, returning
 * false on failure.
 */
#include "platform/thread_priority.h"

#include <pthread.h>
#include <sched.h>

namespace platform {

bool set_thread_priority(std::thread& thread, ThreadPriority priority)
{
    const int policy = priority == ThreadPriority::Lowest        ? SCHED_IDLE
                       : priority == ThreadPriority::BelowNormal ? SCHED_BATCH
                                                                 : SCHED_OTHER;
    // These three policies accept no static priority other than zero.
    const sched_param parameters{};
    return thread.joinable() &&
           pthread_setschedparam(thread.native_handle(), policy, &parameters) == 0;
}

} // namespace platform

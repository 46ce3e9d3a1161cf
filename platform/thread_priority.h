#pragma once

#include <thread>

namespace platform {

enum class ThreadPriority { Highest = 1, AboveNormal, Normal, BelowNormal, Lowest };

// An ordinary desktop user can only give way, so the two levels above Normal run as Normal.
bool set_thread_priority(std::thread& thread, ThreadPriority priority);

} // namespace platform

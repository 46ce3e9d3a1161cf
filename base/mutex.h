#pragma once

#include <mutex>

namespace liba {

// Re-entrant, because a pipeline stage takes its lock again inside the push that already holds it.
using Mutex = std::recursive_mutex;
using ScopedLock = std::lock_guard<Mutex>;

} // namespace liba

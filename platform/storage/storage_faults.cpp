/*
 * Holds one plan of faults and counters for the whole process, behind one mutex. StorageFaults
 * sets the plan and reads the counters, while the functions in faults consult it and add to it.
 * The object has no state of its own, so two alive at once would share one plan, and the end of
 * either clears it. An untouched plan lets writes through whole and adds no time.
 */
#include "platform/storage/storage_faults.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct Plan {
    // Zero means that no failure is planned.
    int writes_until_failure = 0;
    bool write_has_failed = false;
    // Empty means no limit, while zero means a full volume.
    std::optional<std::int64_t> free_bytes;
    std::chrono::seconds time_passed{0};
    std::int64_t bytes_read = 0;
    std::int64_t bytes_written = 0;
    int folder_flushes = 0;
    std::function<void()> action_during_flush;
};

std::mutex plan_mutex;
Plan plan;

} // namespace

StorageFaults::StorageFaults()
{
    // The reset also drops what was counted while no object lived.
    const std::scoped_lock lock(plan_mutex);
    plan = {};
}

StorageFaults::~StorageFaults()
{
    const std::scoped_lock lock(plan_mutex);
    plan = {};
}

void StorageFaults::fail_write(int number)
{
    const std::scoped_lock lock(plan_mutex);
    plan.writes_until_failure = number;
    // Cleared so that the answer concerns the newest plan, not an earlier failure.
    plan.write_has_failed = false;
}

bool StorageFaults::write_has_failed() const
{
    const std::scoped_lock lock(plan_mutex);
    return plan.write_has_failed;
}

void StorageFaults::limit_free_bytes(std::int64_t bytes)
{
    const std::scoped_lock lock(plan_mutex);
    plan.free_bytes = bytes;
}

void StorageFaults::let_time_pass(std::chrono::seconds time)
{
    const std::scoped_lock lock(plan_mutex);
    // Calls add up: 2 seconds and then 3 make 5.
    plan.time_passed += time;
}

std::int64_t StorageFaults::bytes_read() const
{
    const std::scoped_lock lock(plan_mutex);
    return plan.bytes_read;
}

std::int64_t StorageFaults::bytes_written() const
{
    const std::scoped_lock lock(plan_mutex);
    return plan.bytes_written;
}

int StorageFaults::folder_flushes() const
{
    const std::scoped_lock lock(plan_mutex);
    return plan.folder_flushes;
}

void StorageFaults::act_during_flush(std::function<void()> action)
{
    const std::scoped_lock lock(plan_mutex);
    plan.action_during_flush = std::move(action);
}

std::optional<std::size_t> faults::admit_write(std::size_t size)
{
    const std::scoped_lock lock(plan_mutex);
    // After fail_write(2) the first write lowers the count to 1 and passes, the second lowers it
    // to 0 and fails, and later ones find 0 and skip the countdown. The failing write takes no
    // room.
    if (plan.writes_until_failure > 0 && --plan.writes_until_failure == 0) {
        plan.write_has_failed = true;
        return std::nullopt;
    }
    if (plan.free_bytes) {
        // With 10 bytes free, a write of 16 gets 10 through and leaves 0. The next gets 0, which
        // is a short write and not the failure that nullopt tells of.
        size = std::min<std::size_t>(size, *plan.free_bytes);
        *plan.free_bytes -= size;
    }
    return size;
}

std::optional<std::int64_t> faults::free_bytes()
{
    const std::scoped_lock lock(plan_mutex);
    return plan.free_bytes;
}

void faults::release(std::int64_t bytes)
{
    const std::scoped_lock lock(plan_mutex);
    if (plan.free_bytes)
        *plan.free_bytes += bytes;
}

std::chrono::seconds faults::time_passed()
{
    const std::scoped_lock lock(plan_mutex);
    return plan.time_passed;
}

void faults::count_read(std::size_t bytes)
{
    const std::scoped_lock lock(plan_mutex);
    plan.bytes_read += static_cast<std::int64_t>(bytes);
}

void faults::count_written(std::size_t bytes)
{
    const std::scoped_lock lock(plan_mutex);
    plan.bytes_written += static_cast<std::int64_t>(bytes);
}

void faults::count_folder_flush()
{
    const std::scoped_lock lock(plan_mutex);
    ++plan.folder_flushes;
}

// The action may itself use the storage, so it runs outside the lock.
void faults::flushing()
{
    std::function<void()> action;
    {
        const std::scoped_lock lock(plan_mutex);
        // Copied rather than moved, so that it runs at every flush and stays alive even if it sets
        // another action. An action that leads back here runs again, nested.
        action = plan.action_during_flush;
    }
    if (action)
        action();
}

} // namespace platform

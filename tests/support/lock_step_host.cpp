/*
 * Hands control back and forth between the test's thread and the program's, so that one runs while
 * the other waits. is_programs_turn_ says whose turn it is: give_turn() sets it, and wait() or the
 * program's return clears it. Whoever takes over becomes the UI thread.
 */
#include "tests/support/lock_step_host.h"

#include <stdexcept>
#include <utility>

namespace test {

using namespace std::chrono_literals;

LockStepHost::LockStepHost(std::function<void()> program, Device::Record& record)
    : program_(std::move(program))
    , record_(record)
{
}

LockStepHost::~LockStepHost()
{
    if (thread_.joinable())
        thread_.join();
}

void LockStepHost::give_turn()
{
    std::unique_lock lock(mutex_);
    // A call during the program's turn comes from its own thread and would wait for itself.
    if (is_programs_turn_ || has_returned_)
        return;

    is_programs_turn_ = true;
    if (!has_started())
        thread_ = std::thread(&LockStepHost::run_program, this);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !is_programs_turn_; });

    platform::become_ui_thread();
    // Taken out as it is thrown, so a failure reaches the test once.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void LockStepHost::run_program()
{
    std::exception_ptr failure;
    try {
        platform::become_ui_thread();
        program_();
    } catch (...) {
        // An exception that left the thread's function would terminate the process.
        failure = std::current_exception();
    }

    const std::scoped_lock lock(mutex_);
    failure_ = std::move(failure);
    has_returned_ = true;
    is_programs_turn_ = false;
    changed_.notify_all();
}

void LockStepHost::wait(std::optional<std::chrono::milliseconds> timeout)
{
    std::unique_lock lock(mutex_);
    // A wake that came before the wait still counts, so none is lost.
    if (std::exchange(woken_, false) || timeout == 0ms)
        return;

    if (is_programs_turn_) {
        is_programs_turn_ = false;
        changed_.notify_all();
        changed_.wait(lock, [&] { return is_programs_turn_; });
        platform::become_ui_thread();
    } else if (!changed_.wait_for(lock, 20s, [&] { return woken_; })) {
        throw std::logic_error("the test itself waits for a message: use Device::run");
    }
}

void LockStepHost::wake()
{
    const std::scoped_lock lock(mutex_);
    woken_ = true;
    changed_.notify_all();
}

void LockStepHost::show(const platform::Bitmap&, const RECT& changed)
{
    record_.shown_areas.push_back(changed);
}

} // namespace test

#pragma once

#include "platform/host.h"
#include "tests/support/device.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace test {

// A host that runs the program on a thread of its own, in turns with the test: where the program
// would sleep, the test goes on.
class LockStepHost final : public platform::Host {
public:
    LockStepHost(std::function<void()> program, Device::Record& record);
    ~LockStepHost() override;

    // Lets the program run until it sleeps or returns, and throws what it throws. The first turn
    // starts the thread. On the program's own thread this does nothing.
    void give_turn();

    bool has_started() const { return thread_.joinable(); }

    void wait(std::optional<std::chrono::milliseconds> timeout) override;
    void wake() override;
    void show(const platform::Bitmap& screen, const RECT& changed) override;
    void show_cursor(HCURSOR cursor) override { record_.cursor = cursor; }
    std::u16string clipboard_text() override { return record_.clipboard; }
    void set_clipboard_text(std::u16string_view text) override { record_.clipboard = text; }
    void come_to_front() override { ++record_.came_to_front; }
    void go_to_back() override { ++record_.went_to_back; }
    void keep_awake() override { ++record_.kept_awake; }
    bool is_attended() const override { return false; }

private:
    void run_program();

    std::function<void()> program_;
    Device::Record& record_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool is_programs_turn_ = false;
    bool woken_ = false;
    bool has_returned_ = false;
    std::exception_ptr failure_;
};

} // namespace test

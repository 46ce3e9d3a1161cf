#pragma once

#include "base/active.h"

#include <cstdint>

namespace liba {

// A one-shot timer whose listener is called on the UI thread. It needs an os::Application.
class Timer final : private CActive {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        // The timer has stopped by now, and may be started again.
        virtual void on_timer(Timer& timer) = 0;
    };

    explicit Timer(Listener& listener);
    ~Timer() override;

    // Replaces an earlier start.
    void start(double seconds);
    void stop() { cancel(); }
    bool is_running() const { return is_active(); }

private:
    friend class ::CActiveScheduler;

    void run() override;
    void do_cancel() override;

    Listener& listener_;
    std::uint32_t due_tick_ = 0;
};

} // namespace liba

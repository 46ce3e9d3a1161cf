#pragma once

#include "base/nocopy.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace liba {

// An object whose run() executes on a thread of its own and polls for a request to stop. A derived
// class stops and joins the thread in its destructor, while run() still has its members.
class Thread : Nocopy {
public:
    virtual ~Thread();

    // False while an earlier run is going on, or when no thread can be had.
    bool start();
    void join();

    // Turns false as soon as run() has returned, without a join.
    bool is_running() const { return running_; }

    // From -2 (lowest) to 2 (highest); a thread starts at 0. False when there is no thread.
    bool set_priority(int priority);

    // What thread messages are addressed to.
    std::thread::id id() const;

    void request_stop() { stop_requested_ = true; }
    bool stop_requested() const { return stop_requested_; }

protected:
    virtual void run() = 0;

private:
    void thread_proc();

    // run() may set its own priority before start() has stored the thread.
    mutable std::mutex thread_mutex_;
    std::thread thread_;
    std::atomic<bool> stop_requested_ = false;
    std::atomic<bool> running_ = false;
};

} // namespace liba

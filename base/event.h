#pragma once

#include <condition_variable>
#include <mutex>

namespace liba {

// A signal between threads. It starts unset, and once set stays so until it is reset.
class Event {
public:
    void wait();
    void set();
    void reset();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool is_set_ = false;
};

} // namespace liba

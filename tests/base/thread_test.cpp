#include "base/event.h"
#include "base/thread.h"

#include <gtest/gtest.h>

namespace liba {
namespace {

// A thread whose run() waits on may_end, so the test decides how long it stays running. Results
// are stored before the event or the end that the test waits for, so they can be read without a
// lock.
class Worker final : public Thread {
public:
    // run() uses members of this class, so the thread must end before they are destroyed.
    ~Worker() override { join(); }

    Event may_end;
    Event started;
    bool set_own_priority = false;
    bool saw_stop_request = false;

private:
    void run() override
    {
        set_own_priority = set_priority(1);
        started.set();
        may_end.wait();
        saw_stop_request = stop_requested();
    }
};

TEST(Thread, RunsOnceAtATimeAndStartsAfreshAfterwards)
{
    Worker worker;
    worker.join();
    EXPECT_FALSE(worker.set_priority(0));

    ASSERT_TRUE(worker.start());
    EXPECT_TRUE(worker.is_running());
    EXPECT_FALSE(worker.start());
    worker.started.wait();
    EXPECT_TRUE(worker.set_own_priority);
    EXPECT_TRUE(worker.set_priority(-7));

    worker.request_stop();
    worker.may_end.set();
    while (worker.is_running())
        std::this_thread::yield();
    EXPECT_TRUE(worker.saw_stop_request);

    // Not joined, and the event is still set.
    ASSERT_TRUE(worker.start());
    // The wait in run() passes at once. The flag turns false because a new start clears the old
    // stop request.
    worker.join();
    EXPECT_FALSE(worker.is_running());
    EXPECT_FALSE(worker.saw_stop_request);
}

} // namespace
} // namespace liba

#include "base/active.h"
#include "base/application.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class Operation : public CActive {
public:
    std::function<void()> on_run = [] {};
    std::function<void()> on_cancel = [] {};

private:
    void run() override { on_run(); }
    void do_cancel() override { on_cancel(); }
};

class ActiveTest : public testing::Test {
protected:
    ActiveTest()
    {
        a.on_run = [&] { ran += 'a'; };
        b.on_run = [&] { ran += 'b'; };
        c.on_run = [&] { ran += 'c'; };
    }

    test::Device device;
    os::Application application{u"Test"};
    Operation a, b, c;
    std::string ran;
};

TEST_F(ActiveTest, ACompletionFromAnotherThreadRunsInTheMessageLoop)
{
    a.set_active();
    std::thread([&] { a.notify(); }).join();
    EXPECT_TRUE(a.is_active());

    device.settle();
    EXPECT_EQ(ran, "a");
    EXPECT_FALSE(a.is_active());
}

TEST_F(ActiveTest, CompletionsThatACancellationHoldsBackRunAfterItInTheirOrder)
{
    for (Operation* operation : {&a, &b, &c})
        operation->set_active();
    c.notify();
    b.notify();
    a.on_cancel = [&] { a.notify(); };
    a.cancel();
    EXPECT_EQ(ran, "cb");

    device.settle();
    EXPECT_EQ(ran, "cb");
}

TEST_F(ActiveTest, ACompletionThatIsHeldBackCanStillBeCancelled)
{
    for (Operation* operation : {&b, &c, &a}) {
        operation->set_active();
        operation->notify();
    }
    b.on_run = [&] { c.cancel(); };
    a.cancel();
    device.settle();
    EXPECT_EQ(ran, "");
    EXPECT_FALSE(c.is_active());
}

TEST(ActiveDeathTest, AnObjectInTheWrongStateIsFatal)
{
    using Application = std::optional<os::Application>;
    const std::pair<void (*)(Operation&, Application&), const char*> cases[] = {
        {[](Operation& active, Application&) { active.set_active(); },
         "CActiveScheduler::set_active: Object is already active"},
        {[](Operation&, Application&) { Operation().notify(); }, "Active object is not active"},
        {[](Operation&, Application&) { Operation().set_active(); },
         "Active object is already active"},
        {[](Operation&, Application& application) { application.reset(); },
         "Some active objects still live while scheduler is terminating"},
        {[](Operation& active, Application&) {
             active.notify();
             active.notify();
             for (MSG message; PeekMessageW(message, nullptr, 0, 0, PM_REMOVE);)
                 DispatchMessageW(message);
         },
         "Active object is not in active list"},
    };
    const test::TemporaryStorage storage;
    for (const auto& [misuse, text] : cases) {
        EXPECT_EXIT(
            {
                Application application(u"Test");
                Operation active;
                active.set_active();
                misuse(active, application);
                std::_Exit(0);
            },
            testing::ExitedWithCode(1), text);
    }
}

} // namespace

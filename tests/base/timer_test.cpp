/*
 * Checks that a timer fires once when due, and that restarting, stopping or destroying it takes
 * effect. The fixture is itself the listener: on_timer adds a letter for each firing, and the
 * tests compare that string after moving the device's time by hand.
 */
#include "base/application.h"
#include "base/timer.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace liba {
namespace {

using namespace std::chrono_literals;

class TimerTest : public testing::Test, protected Timer::Listener {
protected:
    void on_timer(Timer& timer) override
    {
        // The timer has already stopped when it calls, which is what lets the listener start it
        // again from here.
        EXPECT_FALSE(timer.is_running());
        fired += &timer == &a ? 'a' : 'b';
        if (repeats-- > 0)
            timer.start(0.1);
    }

    // The device and the application are declared first, so they outlive both timers.
    test::Device device;
    os::Application application{u"Test"};
    Timer a{*this};
    Timer b{*this};
    std::string fired;
    int repeats = 0;
};

TEST_F(TimerTest, EachTimerFiresOnceWhenItFallsDue)
{
    a.start(0.3);
    // 100.9 ms counts as 100: nothing at 99, fired at 100.
    b.start(0.1009);
    device.advance(99ms);
    EXPECT_EQ(fired, "");
    device.advance(1ms);
    EXPECT_EQ(fired, "b");
    device.advance(199ms);
    EXPECT_TRUE(a.is_running());
    device.advance(1ms);
    EXPECT_EQ(fired, "ba");
    device.advance(1s);
    EXPECT_EQ(fired, "ba");
}

TEST_F(TimerTest, ASecondStartReplacesTheFirst)
{
    a.start(0.1);
    device.advance(50ms);
    // Moves the due time from 100 to 150 ms, so nothing has fired at 149.
    a.start(0.1);
    device.advance(99ms);
    EXPECT_EQ(fired, "");
    device.advance(1s);
    EXPECT_EQ(fired, "a");
}

TEST_F(TimerTest, TheListenerMayStartItAgain)
{
    // The first firing and two restarts give three letters.
    repeats = 2;
    a.start(0.1);
    device.advance(1s);
    EXPECT_EQ(fired, "aaa");
}

TEST_F(TimerTest, AStoppedOrDestroyedTimerNeverFiresEvenIfItHadExpired)
{
    // A timer of 0.0 seconds is due at once, so stop() must also hold back one that has already
    // expired.
    for (const double seconds : {0.1, 0.0}) {
        a.start(seconds);
        a.stop();
        a.stop();
        Timer(*this).start(seconds);
        device.advance(1s);
        EXPECT_EQ(fired, "");
    }
}

} // namespace
} // namespace liba

#include "desktop/return_deadline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr auto bound = 10ms;

// The death test's child plays the UI thread. Where nothing else ends it, the alarm does, which
// is no exit status.
[[noreturn]] void lose_the_display(bool comes_back)
{
    alarm(60);
    ReturnDeadline deadline(bound);
    deadline.start();
    if (comes_back) {
        deadline.meet();

        // The close in order may take many times the bound, and the deadline is over by then.
        std::this_thread::sleep_for(20 * bound);
        std::_Exit(EXIT_SUCCESS);
    }

    // As in a call that tries for ever to send a request to a display that has gone.
    for (;;)
        pause();
}

TEST(ReturnDeadlineTest, AUIThreadThatDoesNotComeBackInTimeEndsTheProcessWithStatus1)
{
    EXPECT_EXIT(lose_the_display(false), testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST(ReturnDeadlineTest, AUIThreadThatComesBackInTimeIsLeftToClose)
{
    EXPECT_EXIT(lose_the_display(true), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace desktop

/*
 * Checks elapsed time against a clock that moves only when the test advances it, so exact values
 * can be expected.
 */
#include "base/stopwatch.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace liba {
namespace {

using namespace std::chrono_literals;

TEST(Stopwatch, CountsSecondsOnTheDevicesClock)
{
    platform::ManualClock clock;
    const Stopwatch stopwatch;
    // Only the difference is checked, as the starting value is unknown.
    const double since_start = seconds_since_start();
    EXPECT_EQ(stopwatch.elapsed(), 0);

    clock.advance(1234ms);
    EXPECT_DOUBLE_EQ(stopwatch.elapsed(), 1.234);
    EXPECT_NEAR(seconds_since_start() - since_start, 1.234, 1e-9);
}

} // namespace
} // namespace liba

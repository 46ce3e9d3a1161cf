/*
 * Checks how messages travel from posting to dispatch: when a thread can be posted to, the rank of
 * posted messages, input, painting and timers, what a filter leaves behind, and what remains after
 * a window is destroyed. The fixture tests move time by hand through the device, then read what
 * the probe window has noted. The first two tests run without a device and use real threads, so
 * they depend on explicit waits and joins for their order.
 */
#include "platform/windowing/messages.h"
#include "platform/windowing/user_input.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

#include <future>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

TEST(ThreadMessages, ReachAThreadInOrderFromItsFirstPeekUntilItEnds)
{
    std::promise<void> may_peek;
    std::promise<void> has_queue;
    WParams received;
    std::thread thread([&] {
        MSG message;
        may_peek.get_future().wait();
        PeekMessageW(message, nullptr, 0, 0, PM_NOREMOVE);
        has_queue.set_value();
        while (GetMessageW(message))
            received.push_back(message.wParam);
    });
    const std::thread::id id = thread.get_id();

    // The thread still waits for may_peek and has not peeked, so the post fails.
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 9));
    may_peek.set_value();
    has_queue.get_future().wait();
    for (WPARAM number : {1, 2, 3})
        EXPECT_TRUE(PostThreadMessageW(id, WM_USER, number));
    // The other thread fills received and is still running, so this wait must come before the
    // vector is read.
    wait_for_message_threads();
    EXPECT_EQ(received, (WParams{1, 2, 3}));

    // Makes GetMessageW return false, which ends the loop and with it the thread.
    PostThreadMessageW(id, WM_QUIT);
    thread.join();
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER));
}

TEST(Messages, NeedNoHostToWaitForATimerOrAnotherThread)
{
    const ProbeWindow window({}, nullptr, WS_POPUP);
    MSG message;

    SetTimer(window.handle, 4, 1ms);
    ASSERT_TRUE(GetMessageW(message));
    EXPECT_EQ(message.message, WM_TIMER);
    KillTimer(window.handle, 4);

    // Declared after the window, so it is joined before the window is destroyed.
    const std::jthread other([&] { PostMessageW(window.handle, WM_USER); });
    ASSERT_TRUE(GetMessageW(message));
    EXPECT_EQ(message.message, WM_USER);
}

class MessagesTest : public testing::Test {
protected:
    // Comes before the window, so that it is made first and outlives it.
    Device device;
    ProbeWindow window;
};

TEST_F(MessagesTest, PostedComeFirstThenInputThenPaintThenTimers)
{
    window.on[WM_TIMER] = [&](const MSG& timer) {
        if (timer.wParam == 1) {
            InvalidateRect(window.handle);
            key_down('A');
            PostMessageW(window.handle, WM_USER);
            // The probe notes a message before it runs the handler, so this drops timer 1's own
            // tick; the WM_TIMER expected below is that of timer 2.
            window.messages.clear();
        }
    };
    SetTimer(window.handle, 1, 8ms);
    SetTimer(window.handle, 2, 9ms);
    device.advance(10ms);
    EXPECT_EQ(window.order_of({WM_TIMER, WM_PAINT, WM_KEYDOWN, WM_USER}),
              (Order{WM_USER, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
}

TEST_F(MessagesTest, AFilterLeavesOtherMessagesAndTheInputWaiting)
{
    const ProbeWindow other({}, nullptr, WS_POPUP);
    PostMessageW(window.handle, WM_USER, 1);
    PostMessageW(other.handle, WM_USER + 5, 2);
    PostMessageW(window.handle, WM_USER + 5, 3);
    key_down('A', u'a');

    MSG message;
    // Message 1 has the wrong number and message 2 the wrong window, so 3 is taken although it was
    // posted last.
    ASSERT_TRUE(GetMessageW(message, window.handle, WM_USER + 5, WM_USER + 5));
    EXPECT_EQ(message.wParam, 3U);
    EXPECT_FALSE(PeekMessageW(message, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_TRUE(PeekMessageW(message, nullptr, 0, 0, PM_NOREMOVE));

    device.settle();
    // WM_USER + 5 is missing because GetMessageW took it out without dispatching it.
    EXPECT_EQ(window.order_of({WM_USER, WM_USER + 5, WM_CHAR}), (Order{WM_USER, WM_CHAR}));
    EXPECT_EQ(other.wparams(WM_USER + 5), WParams{2});
}

TEST_F(MessagesTest, ATimerKeepsItsPaceStartsAnewAndStops)
{
    SetTimer(window.handle, 7, 25ms);
    device.advance(24ms);
    EXPECT_EQ(window.count(WM_TIMER), 0U);
    // 24 + 976 = 1000 ms, which holds 40 periods of 25 ms.
    device.advance(976ms);
    EXPECT_EQ(window.wparams(WM_TIMER), WParams(40, 7));

    // The same id starts over with the new period: 499 of 500 ms bring no tick, so the count stays
    // at 40.
    SetTimer(window.handle, 7, 500ms);
    device.advance(499ms);
    EXPECT_TRUE(KillTimer(window.handle, 7));
    device.advance(1s);
    EXPECT_EQ(window.count(WM_TIMER), 40U);
}

TEST_F(MessagesTest, TicksThatPassUnseenDoNotPileUp)
{
    SetTimer(window.handle, 1, 1ms);
    device.advance(10ms);
    EXPECT_EQ(window.count(WM_TIMER), 1U);
}

TEST_F(MessagesTest, ADestroyedWindowLeavesNothingInTheQueue)
{
    PostMessageW(window.handle, WM_USER + 33);
    SetTimer(window.handle, 1, 1ms);
    DestroyWindow(window.handle);
    EXPECT_FALSE(PostMessageW(window.handle, WM_USER));

    int leftovers = 0;
    device.set_message_pump([&](const MSG& message) {
        leftovers += message.hwnd == window.handle;
        DispatchMessageW(message);
    });
    device.advance(10ms);
    EXPECT_EQ(leftovers, 0);
}

} // namespace
} // namespace platform

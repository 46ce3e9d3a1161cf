/*
 * Checks how pen, key and composed-text input reaches a window as messages. Device plays the user
 * and moves time, while ProbeWindow records what arrives and runs a handler per message where a
 * case sets one. Cases then compare the order, parameters or count of the recorded messages.
 */
#include "platform/shell/gesture.h"
#include "platform/windowing/input.h"
#include "platform/windowing/user_input.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

class InputTest : public testing::Test {
protected:
    // Leaves out everything but the pen's downs and ups, so that other messages do not disturb the
    // comparison.
    Order strokes() const
    {
        return window.order_of({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
    }

    Device device;
    ProbeWindow window;
};

TEST_F(InputTest, ASecondTapIsADoubleTapOnlySoonAndNearby)
{
    // 500 ms and two pixels away still make a double tap; one millisecond more, or ten pixels to
    // the side, do not.
    const struct {
        std::chrono::milliseconds pause;
        POINT point;
        UINT expected;
    } cases[] = {{500ms, {52, 102}, WM_LBUTTONDBLCLK},
                 {501ms, {50, 100}, WM_LBUTTONDOWN},
                 {0ms, {60, 100}, WM_LBUTTONDOWN}};

    for (const auto& [pause, point, expected] : cases) {
        window.messages.clear();
        device.tap({50, 100});
        device.advance(pause);
        for (int tap = 0; tap < 2; ++tap) {
            pen_down(point);
            device.pen_up(point);
        }
        // A double tap uses up both taps, so the third starts afresh. If the second came too late
        // or too far off, it is itself a first tap, and the third doubles it.
        const UINT third = expected == WM_LBUTTONDOWN ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        EXPECT_EQ(strokes(), (Order{WM_LBUTTONDOWN, WM_LBUTTONUP, expected, WM_LBUTTONUP, third,
                                    WM_LBUTTONUP}));
    }
}

TEST_F(InputTest, TheCaptureFollowsThePenOutsideAndIsGoneWhenItsLossIsAnnounced)
{
    window.on[WM_LBUTTONDOWN] = [&](const MSG&) { SetCapture(window.handle); };
    window.on[WM_LBUTTONUP] = [](const MSG&) { ReleaseCapture(); };
    window.on[WM_CAPTURECHANGED] = [](const MSG&) { EXPECT_EQ(GetCapture(), nullptr); };

    device.drag({50, 100}, {50, 6});
    // The point is in client coordinates: 6 on the screen arrives as -20, above the client area,
    // and only the capture brings it here.
    EXPECT_EQ(window.lparams(WM_LBUTTONUP), LParams{MAKELPARAM(50, -20)});
    EXPECT_EQ(window.count(WM_CAPTURECHANGED), 1U);

    device.pen_down({50, 100});
    // Opening an owned window while the pen is down takes the capture away without any
    // ReleaseCapture.
    const ProbeWindow dialog({10, 40, 20, 50}, window.handle);
    EXPECT_EQ(window.count(WM_CAPTURECHANGED), 2U);
}

TEST_F(InputTest, ADisabledWindowGetsNeitherPenNorKeys)
{
    device.settle();
    EnableWindow(window.handle, false);
    // Cleared only after disabling, so that messages from that step are not taken for input.
    window.messages.clear();
    device.tap({50, 100});
    device.type(u"a中");
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(InputTest, OnlyTranslatingAKeyTypesItsCharacter)
{
    device.type(u"a");
    device.press(VK_BACK);
    EXPECT_EQ(window.order_of({WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
              (Order{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));

    // This pump dispatches without translating, so the key down for 'B' arrives but no character
    // follows it.
    device.set_message_pump(DispatchMessageW);
    device.type(u"b");
    EXPECT_EQ(window.wparams(WM_KEYDOWN), (WParams{'A', VK_BACK, 'B'}));
    EXPECT_EQ(window.wparams(WM_CHAR), (WParams{'a', 8}));
}

TEST_F(InputTest, KeyStateAndComposedTextAreThoseOfTheMessageInHand)
{
    std::u16string seen;
    window.on[WM_CHAR] = [&](const MSG&) { seen += GetKeyState(VK_SHIFT) < 0 ? u'+' : u'-'; };
    window.on[WM_IME_COMPOSITION] = [&](const MSG&) {
        seen += ImmGetCompositionStringW(GetFocus());
    };

    // Shift is up again before settle, yet the first character must still see it down, and each
    // composition its own text rather than the latest.
    key_down(VK_SHIFT);
    key_down('A', u'A');
    key_up(VK_SHIFT);
    compose_text(u"铃");
    compose_text(u"声");
    key_down('B', u'b');
    device.settle();
    EXPECT_EQ(seen, u"+铃声-");
}

TEST_F(InputTest, APenThatRestsIsAHoldAndOneThatLiftsOrStraysIsNot)
{
    std::vector<UINT> answers;
    window.on[WM_LBUTTONDOWN] = [&](const MSG& down) {
        // The call returns only once the gesture is decided, which is why answers stays empty at
        // 499 ms. Moving by one pixel does not spoil the hold.
        answers.push_back(SHRecognizeGesture({window.handle, point_from_param(down.lParam)}));
    };

    device.pen_down({50, 100});
    device.pen_move({51, 101});
    device.advance(499ms);
    EXPECT_TRUE(answers.empty());
    device.advance(1ms);
    device.pen_up({51, 101});
    device.hold({50, 100});
    // A recognised hold swallows the lift of the pen; the tap and the drag below, answered with 0,
    // keep theirs.
    EXPECT_EQ(window.count(WM_LBUTTONUP), 0U);

    device.tap({50, 100});
    device.drag({50, 100}, {90, 100});
    EXPECT_EQ(answers, (std::vector<UINT>{GN_CONTEXTMENU, GN_CONTEXTMENU, 0, 0}));
    EXPECT_EQ(window.count(WM_LBUTTONUP), 2U);
}

TEST_F(InputTest, AHoldIsATapToAWindowThatDoesNotAsk)
{
    device.hold({50, 100});
    // Without a call to SHRecognizeGesture nothing swallows the lift, so the window gets both
    // strokes.
    EXPECT_EQ(strokes(), (Order{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

} // namespace
} // namespace platform

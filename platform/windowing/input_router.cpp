/*
 * Decides which window a pen or key event belongs to and posts the matching message to it. Events
 * are taken singly through route_next, because the handling of one message can change the focus,
 * the capture or the open menu on which the next target depends. A pen stroke lasts from
 * begin_stroke to the Up event, and once it is marked as spent the rest of it is dropped. Pressed
 * keys are remembered until their release, which is also what GetKeyState reports.
 */
#include "platform/windowing/input_router.h"

#include "platform/clock.h"
#include "platform/windowing/activation.h"
#include "platform/windowing/input.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/session.h"
#include "platform/windowing/window_tree.h"

#include <utility>

namespace platform {

namespace {

using namespace std::chrono_literals;
using Action = PenEvent::Action;

constexpr auto double_tap_time = 500ms;
constexpr auto hold_time = 500ms;

// How far a hand may stray and still mean the same spot.
RECT spot_around(POINT point)
{
    // A bar height of 48 allows 8 pixels each way, a square of 17 by 17.
    return RECT{point.x, point.y, point.x + 1, point.y + 1}.grown_by(bar_height() / 6);
}

HWND pen_target(POINT point)
{
    WindowTree& tree = window_tree();
    if (const HWND taker = tree.input_taker())
        return taker;
    return tree.capture ? tree.capture : tree.window_at(point);
}

HWND key_target(int key)
{
    if (const HWND taker = window_tree().input_taker())
        return taker;
    if (const HWND claimant = session().key_claimant ? session().key_claimant(key) : nullptr)
        return claimant;
    return GetFocus() ? GetFocus() : GetForegroundWindow();
}

} // namespace

bool InputRouter::route_next()
{
    const std::optional<InputEvent> event = input_queue().pop();
    if (event)
        std::visit([this](const auto& kind) { route(kind); }, *event);
    return event.has_value();
}

void InputRouter::route_text(std::u16string text)
{
    if (const HWND window = key_target(0); IsWindowEnabled(window)) {
        composed_text_ = std::move(text);
        PostMessageW(window, WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    }
}

bool InputRouter::recognize_hold()
{
    if (!stroke_)
        return false;

    const PenEvent start = *stroke_;
    while (start.action != Action::Hold) {
        // The waiting events are only looked at and stay queued, so if the pen strays or lifts, or
        // a key arrives, they are still routed afterwards.
        if (!input_queue().pen_rests_within(spot_around(start.point)))
            return false;
        // Counted from the time of the event, not from this call: a pen that came down at 1000 ms,
        // with the uptime now at 1200 ms, has 300 ms left.
        const auto remaining = start.time + hold_time - uptime();
        if (remaining <= 0ms)
            break;
        rest(remaining);
    }
    stroke_is_spent_ = true;
    forget_last_tap();
    return true;
}

void InputRouter::route(const PenEvent& event)
{
    const HWND window = pen_target(event.point);
    UINT message = WM_MOUSEMOVE;
    if (event.action == Action::Up) {
        message = WM_LBUTTONUP;
        // Cleared before the post, so that WM_LBUTTONUP carries 0 and not MK_LBUTTON.
        stroke_.reset();
    } else if (event.action != Action::Move) {
        message = begin_stroke(window, event);
    }

    if (!stroke_is_spent_ && IsWindowEnabled(window)) {
        const POINT point = ScreenToClient(window, event.point);
        PostMessageW(window, message, stroke_ ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
    }
    // Cleared only after the post above, so that the release of a spent stroke is dropped too.
    if (!stroke_)
        stroke_is_spent_ = false;
}

UINT InputRouter::begin_stroke(HWND window, const PenEvent& event)
{
    stroke_ = event;
    stroke_is_spent_ = false;
    // Taken out at once, so that a double tap cannot begin another: of taps at 0, 300 and 600 ms
    // on one spot, only the second is a double.
    const std::optional<Tap> previous = std::exchange(last_tap_, std::nullopt);
    if (!IsWindowEnabled(window))
        return WM_LBUTTONDOWN;

    const bool wants_double_taps = (find_window(window)->window_class.style & CS_DBLCLKS) != 0;
    if (const HWND top_level = window_tree().top_level_of(window); !find_window(top_level)->topmost)
        activate(top_level);
    if (!wants_double_taps || event.action == Action::Hold)
        return WM_LBUTTONDOWN;

    if (previous && previous->window == window &&
        event.time - previous->event.time <= double_tap_time &&
        spot_around(previous->event.point).contains(event.point))
        return WM_LBUTTONDBLCLK;
    last_tap_ = {window, event};
    return WM_LBUTTONDOWN;
}

void InputRouter::route(const KeyEvent& event)
{
    const HWND taker = window_tree().input_taker();
    // A repeated key-down finds its entry, which keeps the taker of the first press; is_new is
    // then false and the message gets KF_REPEAT.
    const auto [press, is_new] = keys_down_.try_emplace(event.key, taker);

    // A key that has dismissed a menu or a box must not go on to act on what lay beneath.
    const bool is_spent = press->second && press->second != taker;
    // The iterator is invalid after this, so is_spent has to be worked out first.
    if (!event.is_down)
        keys_down_.erase(press);

    const HWND window = key_target(event.key);
    if (is_spent || !IsWindowEnabled(window))
        return;
    ui_queue().post({window, event.is_down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(event.key),
                     MAKELPARAM(1, is_new ? 0 : KF_REPEAT), event.character});
}

InputRouter& input_router()
{
    static InputRouter router;
    return router;
}

} // namespace platform

int GetKeyState(int key)
{
    return platform::input_router().is_key_down(key) ? -1 : 0;
}

std::u16string ImmGetCompositionStringW(HWND)
{
    return platform::input_router().composed_text();
}

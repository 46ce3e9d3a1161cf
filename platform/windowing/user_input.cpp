/*
 * Turns the host's reports of pen, keys and text into entries of one input queue. Events and
 * functions share that queue, so they keep the order in which they were pushed. Work that touches
 * the input router is wrapped in a function, which runs only when its turn comes on the UI thread.
 */
#include "platform/windowing/user_input.h"

#include "platform/clock.h"
#include "platform/windowing/input.h"
#include "platform/windowing/input_queue.h"
#include "platform/windowing/input_router.h"

#include <utility>

namespace platform {

namespace {

void push_pen_event(PenEvent::Action action, POINT point)
{
    // Stamped here, so that the time is that of the report and not of its later handling.
    input_queue().push(PenEvent{action, point, uptime()});
}

} // namespace

void pen_down(POINT point)
{
    push_pen_event(PenEvent::Action::Down, point);
}

void pen_move(POINT point)
{
    push_pen_event(PenEvent::Action::Move, point);
}

void pen_up(POINT point)
{
    push_pen_event(PenEvent::Action::Up, point);
}

void pen_hold(POINT point)
{
    push_pen_event(PenEvent::Action::Hold, point);
    // The Up follows at once, so the pen is not left down.
    pen_up(point);
}

void end_tap_sequence()
{
    // Queued rather than done at once, so that taps reported earlier are handled before the last
    // one is forgotten.
    post_to_ui_thread([] { input_router().forget_last_tap(); });
}

void key_down(int key, char16_t character)
{
    // The codes of these keys are their characters.
    if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE)
        character = static_cast<char16_t>(key);
    input_queue().push(KeyEvent{key, true, character});
}

void key_up(int key)
{
    input_queue().push(KeyEvent{key, false, 0});
}

void compose_text(std::u16string text)
{
    // The function owns the text, as it runs after this call has returned.
    post_to_ui_thread([text = std::move(text)] { input_router().route_text(text); });
}

void post_to_ui_thread(std::function<void()> work)
{
    input_queue().push(std::move(work));
}

} // namespace platform

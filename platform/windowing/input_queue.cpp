/*
 * Hands input events from any thread to the UI thread in the order they came, with one mutex
 * around the list.
 */
#include "platform/windowing/input_queue.h"

#include "platform/windowing/message_queue.h"

#include <algorithm>
#include <utility>

namespace platform {

void InputQueue::push(InputEvent event)
{
    {
        const std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
    }
    // The event is already in the list, so the woken thread finds it, and the lock is released, so
    // it need not wait.
    ui_queue().wake();
}

std::optional<InputEvent> InputQueue::pop()
{
    const std::scoped_lock lock(mutex_);
    if (events_.empty())
        return std::nullopt;
    InputEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void InputQueue::clear()
{
    const std::scoped_lock lock(mutex_);
    events_.clear();
}

// An empty queue counts as rest. A key, a piece of work or a pen action other than Move does not.
bool InputQueue::pen_rests_within(const RECT& area)
{
    const std::scoped_lock lock(mutex_);
    return std::ranges::all_of(events_, [&](const InputEvent& event) {
        const auto* pen = std::get_if<PenEvent>(&event);
        return pen && pen->action == PenEvent::Action::Move && area.contains(pen->point);
    });
}

InputQueue& input_queue()
{
    static InputQueue queue;
    return queue;
}

} // namespace platform

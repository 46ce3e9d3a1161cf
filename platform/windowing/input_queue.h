#pragma once

#include "platform/geometry.h"

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <variant>

namespace platform {

struct PenEvent {
    enum class Action { Down, Hold, Move, Up };

    Action action;
    POINT point;
    std::chrono::milliseconds time;
};

struct KeyEvent {
    int key;
    bool is_down;
    char16_t character;
};

using InputEvent = std::variant<PenEvent, KeyEvent, std::function<void()>>;

// What the user has done and the UI thread has not yet looked at. Safe on any thread.
class InputQueue {
public:
    void push(InputEvent event);
    std::optional<InputEvent> pop();
    void clear();

    // Whether all that waits is the pen moving within `area`.
    bool pen_rests_within(const RECT& area);

private:
    std::mutex mutex_;
    std::deque<InputEvent> events_;
};

InputQueue& input_queue();

} // namespace platform

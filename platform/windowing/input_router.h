#pragma once

#include "platform/windowing/input_queue.h"
#include "platform/windowing/types.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

// Turns the user's input into messages for the windows that it is meant for. UI thread only.
class InputRouter {
public:
    // Posts at most one message. False when no input waits.
    bool route_next();
    void route_text(std::u16string text);

    void forget_last_tap() { last_tap_.reset(); }

    // Waits to see whether the pen that has just come down stays there. If so, no window sees the
    // rest of the stroke.
    bool recognize_hold();

    bool is_key_down(int key) const { return keys_down_.contains(key); }
    const std::u16string& composed_text() const { return composed_text_; }

private:
    struct Tap {
        HWND window;
        PenEvent event;
    };

    void route(const PenEvent& event);
    void route(const KeyEvent& event);
    void route(const std::function<void()>& work) { work(); }
    UINT begin_stroke(HWND window, const PenEvent& event);

    std::optional<PenEvent> stroke_; // how it began, while the pen is down
    bool stroke_is_spent_ = false;
    std::optional<Tap> last_tap_;

    // With the menu or message box that took the key as it went down, if one did.
    std::map<int, HWND> keys_down_;
    std::u16string composed_text_;
};

InputRouter& input_router();

} // namespace platform

#pragma once

// One step of a modal loop, and the framework's own messages.

#include "platform/windowing/messages.h"

namespace skinner {

// A Pocket PC's key press: the virtual key, and the character that it types or 0. A control sees
// the key only when it has not taken the character.
constexpr UINT key_press_message = WM_USER + 2;

// Stands for WM_WININICHANGE.
constexpr UINT settings_change_message = WM_USER + 4;

// Wakes the loop of a form that has been closed.
constexpr UINT end_of_loop_message = WM_USER + 33;

// Control characters reach the controls only as keys.
constexpr bool is_printable(WPARAM character)
{
    return character >= u' ';
}

void pump_message(const MSG& message);

} // namespace skinner

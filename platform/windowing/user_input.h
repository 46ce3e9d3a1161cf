#pragma once

// What the user does to the device, as a host reports it. These calls are safe on any thread. They
// only queue the event: the program meets it in its message loop, after everything before it.

#include "platform/geometry.h"

#include <functional>
#include <string>

namespace platform {

// Points are on the screen. A pen that moves while it is up hovers. Two taps in quick succession on
// one spot are a double tap, and a pen that rests for a moment is tap-and-hold.
void pen_down(POINT point);
void pen_move(POINT point);
void pen_up(POINT point);

// A whole tap-and-hold, without the wait.
void pen_hold(POINT point);

// The next tap is a first tap, however soon it comes.
void end_tap_sequence();

// A virtual key (0 when the device has none for it) and the character that it types, if any. Enter,
// Tab, Backspace and Escape know their own. A held key repeats as further key-downs. VK_TSOFT1 and
// VK_TSOFT2 are the soft keys, and VK_TBACK is Back.
void key_down(int key, char16_t character = 0);
void key_up(int key);

// Text from an input method.
void compose_text(std::u16string text);

// Runs `work` on the UI thread, inside whichever message loop is running, in turn with the input.
void post_to_ui_thread(std::function<void()> work);

} // namespace platform

#pragma once

// How the active window, the focus and the capture pass from one window to another.

#include "platform/windowing/types.h"

namespace platform {

// Raises and activates a top-level window. Null leaves none active.
void activate(HWND window);

// Takes every role from a window that has been hidden, and from its children.
void withdraw(HWND window);

// Releases the capture if the window or one of its children has it.
void release_capture_within(HWND window);

} // namespace platform

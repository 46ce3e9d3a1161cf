#pragma once

// The bar at the head of the screen. It shows the active window's text, and on a Pocket PC that
// window's Done button. Its class and its text are both "tray".

#include "platform/windowing/types.h"

// Done posts WM_COMMAND with this.
constexpr UINT IDOK = 1;

enum DoneButtonState { SHDB_SHOW = 1, SHDB_HIDE };

bool SHDoneButton(HWND window, DoneButtonState state);

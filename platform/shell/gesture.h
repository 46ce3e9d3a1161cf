#pragma once

#include "platform/geometry.h"
#include "platform/windowing/types.h"

constexpr unsigned SHRG_RETURNCMD = 0x1;
constexpr UINT GN_CONTEXTMENU = 1000;

struct SHRGINFO {
    HWND hwndClient = nullptr;
    POINT ptDown;
    unsigned dwFlags = SHRG_RETURNCMD;
};

// Called on WM_LBUTTONDOWN. Waits until the pen lifts or moves away, and answers 0, or has rested
// for half a second, and answers GN_CONTEXTMENU; no window then sees the rest of that stroke.
UINT SHRecognizeGesture(const SHRGINFO& info);

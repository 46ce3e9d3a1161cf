#pragma once

// How windows are painted. Each keeps its own picture, from which the screen is composed, so being
// uncovered asks for no WM_PAINT.

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/windowing/types.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    RECT rcPaint;
};

// The invalid area is one rectangle, which grows to hold `area`. No background is ever erased.
void InvalidateRect(HWND window, const RECT& area);
void InvalidateRect(HWND window); // all of it

// Sends WM_PAINT now if the window is waiting for one.
void UpdateWindow(HWND window);

// Validates the window and gives a context that draws only within what was invalid.
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
void EndPaint(HWND window, const PAINTSTRUCT& paint);

// A context on the window. For null it is one on the screen, to measure with and not to draw on.
HDC GetDC(HWND window);
void ReleaseDC(HWND window, HDC dc);

#pragma once

// Where pen and keys go, and what a program can ask about them.

#include "platform/windowing/types.h"

#include <string>

// Letters and digits have the codes of 'A' to 'Z' and '0' to '9'.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_APPS = 93;
constexpr int VK_F1 = 112;
constexpr int VK_F2 = 113;

constexpr int VK_TSOFT1 = VK_F1;
constexpr int VK_TSOFT2 = VK_F2;
constexpr int VK_TBACK = VK_ESCAPE;

// In the high word of a key message's lParam: the key was down already.
constexpr int KF_REPEAT = 0x4000;

// A pen message's wParam while the pen is down.
constexpr WPARAM MK_LBUTTON = 0x1;

// In the low word of WM_HOTKEY's lParam.
constexpr int MOD_KEYUP = 0x1000;

constexpr LPARAM GCS_RESULTSTR = 0x800;

// Activates the window's top-level window when that is not active. Gives the earlier focus.
HWND SetFocus(HWND window);
HWND GetFocus();

// The window that loses the capture has lost it by the time it gets WM_CAPTURECHANGED.
void SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

// Negative while the key is down, as of the latest input that was taken from the queue.
int GetKeyState(int key);

// The text that the latest WM_IME_COMPOSITION announced.
std::u16string ImmGetCompositionStringW(HWND window);

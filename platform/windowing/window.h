#pragma once

// Window classes and windows. A window has no frame: all of it is client area.

#include "platform/geometry.h"
#include "platform/windowing/types.h"

#include <functional>
#include <string>
#include <string_view>

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A window's picture is made anew whenever its size changes, with or without the first two.
constexpr unsigned CS_VREDRAW = 0x1;
constexpr unsigned CS_HREDRAW = 0x2;
constexpr unsigned CS_DBLCLKS = 0x8;

struct WNDCLASSW {
    unsigned style = 0;
    WNDPROC lpfnWndProc = nullptr;
    std::u16string lpszClassName;
};

constexpr unsigned WS_POPUP = 0x80000000;
constexpr unsigned WS_CHILD = 0x40000000;
constexpr unsigned WS_VISIBLE = 0x10000000;
constexpr unsigned WS_DISABLED = 0x08000000;
constexpr unsigned WS_CLIPCHILDREN = 0x02000000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_SYSMENU = 0x00080000;
constexpr unsigned WS_TABSTOP = 0x00010000;

// The shell's own windows: above all others, and never active.
constexpr unsigned WS_EX_TOPMOST = 0x8;

// As x or as the width, stands for both coordinates of the work area's corner or size.
constexpr int CW_USEDEFAULT = -0x7FFFFFFF - 1;

constexpr unsigned SWP_NOZORDER = 0x4;
constexpr unsigned SWP_NOACTIVATE = 0x10;
constexpr unsigned SWP_NOOWNERZORDER = 0x200;

enum ShowCommand { SW_HIDE, SW_SHOW };
enum WindowField { GWL_WNDPROC };

// False when the name is taken. Class names match without regard to case.
bool RegisterClassW(const WNDCLASSW& window_class);

// `parent` is the parent of a WS_CHILD window and the owner of any other. A visible top-level
// window becomes the active one. Whatever is sent meanwhile goes to the class's procedure, and
// nothing but WM_PAINT is left waiting.
HWND CreateWindowExW(unsigned extended_style, std::u16string_view class_name,
                     std::u16string_view text, unsigned style, int x, int y, int width, int height,
                     HWND parent);

// Takes with it the windows that it owns, its children, its timers and its posted messages.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);

// Gives the focus to a window that is activated, validates on WM_PAINT and destroys on WM_CLOSE.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
WNDPROC GetWindowLongW(HWND window, WindowField field);
WNDPROC SetWindowLongW(HWND window, WindowField field, WNDPROC procedure);

// The parent of a child, the owner of a WS_POPUP window, and otherwise none.
HWND GetParent(HWND window);
std::u16string GetClassNameW(HWND window);
HWND FindWindowW(std::u16string_view class_name, std::u16string_view text);

// Visits the program's top-level windows from the front to the back while the visitor answers true.
void EnumWindows(const std::function<bool(HWND)>& visit);

std::u16string GetWindowTextW(HWND window);
bool SetWindowTextW(HWND window, std::u16string_view text);

// Showing a hidden top-level window activates it; hiding the active one activates the next.
void ShowWindow(HWND window, ShowCommand command);
bool IsWindowVisible(HWND window);

// A disabled window gets neither pen nor keys.
void EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);

// Raises the window, with those that it owns above it, and activates it.
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();

// A child's position is within its parent. WM_SIZE is sent even when the size stays the same.
bool MoveWindow(HWND window, int x, int y, int width, int height);

// MoveWindow, and then without SWP_NOZORDER the window is raised.
bool SetWindowPos(HWND window, int x, int y, int width, int height, unsigned flags);

RECT GetWindowRect(HWND window); // on the screen
RECT GetClientRect(HWND window);
POINT ClientToScreen(HWND window, POINT point);
POINT ScreenToClient(HWND window, POINT point);

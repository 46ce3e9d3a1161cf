#pragma once

// Messages and their queues. Every window belongs to the UI thread: the one that created it, or to
// which the host has handed the device. Any other thread has a queue of its own from its first
// GetMessageW or PeekMessageW until it ends. Only the two posting calls are safe on any thread.

#include "platform/windowing/types.h"

#include <chrono>
#include <cstddef>
#include <thread>

constexpr UINT WM_DESTROY = 0x2;
constexpr UINT WM_SIZE = 0x5;      // SIZE_RESTORED; the width and the height
constexpr UINT WM_ACTIVATE = 0x6;  // WA_ACTIVE or WA_INACTIVE; the other window
constexpr UINT WM_SETFOCUS = 0x7;  // the other window
constexpr UINT WM_KILLFOCUS = 0x8; // the other window
constexpr UINT WM_SETTEXT = 0xC;   // the window's text has been replaced
constexpr UINT WM_PAINT = 0xF;
constexpr UINT WM_CLOSE = 0x10;
constexpr UINT WM_QUIT = 0x12;
constexpr UINT WM_ERASEBKGND = 0x14;
constexpr UINT WM_WININICHANGE = 0x1A; // what changed: see system.h
constexpr UINT WM_CANCELMODE = 0x1F;   // what lies beneath a menu or a box has changed
constexpr UINT WM_COPYDATA = 0x4A;     // 0; a COPYDATASTRUCT
constexpr UINT WM_KEYDOWN = 0x100;
constexpr UINT WM_KEYUP = 0x101;
constexpr UINT WM_CHAR = 0x102;
constexpr UINT WM_SYSKEYDOWN = 0x104;
constexpr UINT WM_SYSKEYUP = 0x105;
constexpr UINT WM_IME_COMPOSITION = 0x10F; // 0; GCS_RESULTSTR
constexpr UINT WM_COMMAND = 0x111;         // the command and a notification; the sender
constexpr UINT WM_TIMER = 0x113;           // the timer's id
constexpr UINT WM_INITMENUPOPUP = 0x117;   // the menu; the command of the bar's button
constexpr UINT WM_MOUSEMOVE = 0x200;
constexpr UINT WM_LBUTTONDOWN = 0x201;
constexpr UINT WM_LBUTTONUP = 0x202;
constexpr UINT WM_LBUTTONDBLCLK = 0x203;
constexpr UINT WM_CAPTURECHANGED = 0x215; // 0; the window that has the capture now
constexpr UINT WM_HOTKEY = 0x312;         // 0; MOD_KEYUP or 0, and the key
constexpr UINT WM_USER = 0x400;

constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    // What a key-down types, for TranslateMessage.
    char16_t character = 0;
};

struct COPYDATASTRUCT {
    std::uintptr_t dwData = 0;
    std::size_t cbData = 0;
    const void* lpData = nullptr;
};

enum PeekMode { PM_NOREMOVE, PM_REMOVE };

// Sleeps until there is a message for `window` (null: any) from `first` to `last` (0 to 0: any).
// Posted messages come first, then the user's input, then WM_PAINT, then WM_TIMER. False for
// WM_QUIT. Input reaches only a caller that takes any message.
bool GetMessageW(MSG& message, HWND window = nullptr, UINT first = 0, UINT last = 0);
bool PeekMessageW(MSG& message, HWND window, UINT first, UINT last, PeekMode mode);

// Puts the WM_CHAR of a key-down at the head of the queue. Nothing else makes one.
void TranslateMessage(const MSG& message);
LRESULT DispatchMessageW(const MSG& message);

LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
bool PostMessageW(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

// False while the thread has no queue.
bool PostThreadMessageW(std::thread::id thread, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

// Starts the timer, or starts it anew. Periods that pass unseen give a single WM_TIMER.
bool SetTimer(HWND window, WPARAM id, std::chrono::milliseconds period);
bool KillTimer(HWND window, WPARAM id);

namespace platform {

// Returns when every other thread that has a queue, apart from the UI thread, has emptied it and
// sleeps in GetMessageW. Whoever advances a manual clock lets those threads keep up this way.
void wait_for_message_threads();

} // namespace platform

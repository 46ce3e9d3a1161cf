#pragma once

// The system's window class "edit": one line of text, which is the window's text. Every change,
// SetWindowTextW too, sends the parent WM_COMMAND with EN_CHANGE and the box's handle.

#include "platform/windowing/types.h"

constexpr unsigned ES_PASSWORD = 0x20;
constexpr unsigned ES_AUTOHSCROLL = 0x80;

constexpr UINT EM_GETSEL = 0xB0;       // where to write the start; the end (int*)
constexpr UINT EM_SETSEL = 0xB1;       // the anchor; the caret
constexpr UINT EM_SETREADONLY = 0xCF;  // 1 or 0
constexpr UINT EM_SETINPUTMODE = 0xDE; // 0; the mode

constexpr LPARAM EIM_NUMBERS = 2; // the keys type digits only
constexpr LPARAM EIM_TEXT = 3;

constexpr int EN_CHANGE = 0x300;

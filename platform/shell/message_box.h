#pragma once

#include "platform/windowing/types.h"

#include <string_view>

enum MessageBoxType { MB_OK };

// Takes all pen and keys until the user dismisses it, or the owner (which may be null) goes away.
// Without a host there is nobody to read it, and it returns at once.
void MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption,
                 MessageBoxType type);

#pragma once

#include <optional>

enum SystemCursor {
    IDC_ARROW,
    IDC_HAND,
    IDC_IBEAM,
    IDC_SIZENESW,
    IDC_SIZENS,
    IDC_SIZENWSE,
    IDC_SIZEWE,
    IDC_WAIT,
    IDC_SIZEALL,
    IDC_NO,
    IDC_HELP,
    IDC_APPSTARTING,
};

// The device has only the system's cursors, so a handle is one of them or none.
using HCURSOR = std::optional<SystemCursor>;

constexpr HCURSOR LoadCursorW(SystemCursor cursor)
{
    return cursor;
}

void SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

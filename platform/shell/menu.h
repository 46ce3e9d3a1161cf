#pragma once

// Popup menus.

#include "platform/geometry.h"
#include "platform/windowing/types.h"

#include <string_view>

constexpr unsigned MF_STRING = 0x0;
constexpr unsigned MF_GRAYED = 0x1;
constexpr unsigned MF_CHECKED = 0x8;
constexpr unsigned MF_POPUP = 0x10;
constexpr unsigned MF_SEPARATOR = 0x800;

constexpr unsigned TPM_LEFTALIGN = 0x0;
constexpr unsigned TPM_CENTERALIGN = 0x4;
constexpr unsigned TPM_RIGHTALIGN = 0x8;
constexpr unsigned TPM_TOPALIGN = 0x0;
constexpr unsigned TPM_VCENTERALIGN = 0x10;
constexpr unsigned TPM_BOTTOMALIGN = 0x20;
constexpr unsigned TPM_RETURNCMD = 0x100;

HMENU CreatePopupMenu();

// Its sub-menus go with it.
bool DestroyMenu(HMENU menu);

// `item` is the command, or with MF_POPUP platform::to_param of a sub-menu, which the menu then
// owns. A tab in the text sets off a shortcut. "&&" shows as an ampersand, and a single one not at
// all.
bool AppendMenuW(HMENU menu, unsigned flags, WPARAM item, std::u16string_view text = {});

// False when there is no item at that position.
bool DeleteMenu(HMENU menu, int position);

// Shows the menu at a point of the screen until the user chooses or dismisses it, or the owner goes
// away. Timers and painting go on meanwhile, and no window's activation changes. Gives the command
// or 0, and without TPM_RETURNCMD also posts it to the owner as WM_COMMAND.
UINT TrackPopupMenuEx(HMENU menu, unsigned flags, POINT point, HWND owner);

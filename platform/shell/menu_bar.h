#pragma once

// The bar at the foot of the screen: two soft keys, or the classic tool bar. The screen shows the
// bar of the active window. A button posts WM_COMMAND to that window; a drop-down button sends it
// WM_INITMENUPOPUP, shows its menu, and posts the command chosen there.

#include "platform/windowing/types.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct BarButtonTemplate {
    unsigned command = 0; // 0 for no button
    std::u16string_view caption = {};

    // The one item of a drop-down's menu.
    unsigned item_command = 0;
    std::u16string_view item_caption = {};
};

// Serves every id from the first to the last.
struct MenuBarTemplate {
    int first_id;
    int last_id;
    bool has_soft_keys;
    std::array<BarButtonTemplate, 2> buttons;
};

// The program's own templates, which a device finds in the executable, replacing any handed over
// before. Their captions must outlive the program.
void use_menu_bar_templates(std::span<const MenuBarTemplate> templates);

} // namespace platform

// Besides the program's templates there is always the system's: two soft keys.
constexpr int IDR_SYSTEM_SOFT_KEYS = 18100;
constexpr UINT IDM_SYSTEM_LEFT_KEY = 18201;
constexpr UINT IDM_SYSTEM_RIGHT_KEY = 18200;

struct SHMENUBARINFO {
    HWND hwndParent = nullptr;
    int nToolBarId = 0;
    // The result: a window to show, hide, destroy and send the messages below.
    HWND hwndMB = nullptr;
};

// False for a template that does not exist.
bool SHCreateMenuBar(SHMENUBARINFO& info);

constexpr UINT TB_DELETEBUTTON = 0x416;    // the index
constexpr UINT TB_BUTTONCOUNT = 0x418;     // answers the count
constexpr UINT TB_SETBUTTONINFO = 0x440;   // the command; a TBBUTTONINFO
constexpr UINT TB_INSERTBUTTON = 0x443;    // the index; a TBBUTTON
constexpr UINT SHCMBM_OVERRIDEKEY = 0x593; // VK_TBACK; a mask of SHMBOF_ flags, and their values

// With both set, Back reaches the bar's window as WM_HOTKEY, down and up, and not as a key.
constexpr int SHMBOF_NODEFAULT = 0x1;
constexpr int SHMBOF_NOTIFY = 0x2;

constexpr unsigned TBSTATE_ENABLED = 0x4;
constexpr unsigned TBSTATE_INDETERMINATE = 0x10;

constexpr unsigned TBSTYLE_BUTTON = 0x0;
constexpr unsigned TBSTYLE_SEP = 0x1;
constexpr unsigned TBSTYLE_DROPDOWN = 0x8;
constexpr unsigned TBSTYLE_AUTOSIZE = 0x10;
constexpr unsigned TBSTYLE_NO_DROPDOWN_ARROW = 0x80;

constexpr unsigned TBIF_TEXT = 0x2;
constexpr unsigned TBIF_STATE = 0x4;
constexpr unsigned TBIF_COMMAND = 0x20;

// Buttons show text only.
struct TBBUTTON {
    UINT idCommand = 0;
    unsigned fsState = 0;
    unsigned fsStyle = TBSTYLE_BUTTON;
    HMENU dwData = nullptr; // a drop-down's menu, which the bar then owns
    std::u16string iString = {};
};

struct TBBUTTONINFO {
    unsigned dwMask = 0;
    UINT idCommand = 0;
    unsigned fsState = 0;
    std::u16string pszText = {};
};

// Hands Back's WM_HOTKEY to the focused edit box, which deletes a character.
void SHSendBackToFocusWindow(UINT message, WPARAM wparam, LPARAM lparam);

// Leaves the program running behind whatever the user had open before.
void SHNavigateBack();

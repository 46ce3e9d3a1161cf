#pragma once

// What the shell shows at this moment, in words, for a host that reads the screen.

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A button or a menu item.
struct ItemView {
    std::u16string caption;
    RECT area; // on the screen; empty for a menu item that is scrolled out of sight
    bool enabled = true;
    bool checked = false;
    bool opens_menu = false;
    bool separator = false;
    bool highlighted = false;
};

struct MessageBoxView {
    std::u16string caption;
    std::u16string text;
    RECT ok_button;
};

struct ShellView {
    std::u16string title;
    std::optional<RECT> done_button;
    std::vector<ItemView> bar_buttons;
    std::vector<ItemView> popup_items; // of the innermost open menu
    std::optional<MessageBoxView> message_box;
};

ShellView shell_view();

} // namespace platform

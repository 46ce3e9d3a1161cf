#pragma once

#include "skinner/form/weak_ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace skinner {

class Control;

// The description of one menu item. An entry with children is a sub-menu.
struct MenuEntry {
    static constexpr int no_image = -1;

    MenuEntry() = default;
    MenuEntry(std::u16string_view command, std::u16string_view caption);

    void set_control(Control* target);

    // Gives the control to this entry and to all below it, except those that have one.
    void set_control_recursive(Control* target);

    // Puts a separator after the last child, if there is one.
    void mark_last_separator();

    std::vector<MenuEntry> children;

    // Choosing the entry sends the command to the control.
    std::u16string command;
    WeakRef<Control> control;

    std::u16string caption;
    std::u16string shortcut;
    bool enabled = true;
    bool separator_after = false;
    bool checked = false;

    // An index into the picture strip of a Pocket PC's tool bar.
    int image = no_image;
};

} // namespace skinner

#pragma once

// Turns menu entries into the device's popup menus.

#include "platform/shell/menu.h"
#include "skinner/draw/alignment.h"
#include "skinner/draw/geometry.h"
#include "skinner/menu/menu_entry.h"

#include <string>
#include <vector>

namespace skinner {

class Form;

// What choosing a menu item does.
struct MenuCommand {
    std::u16string name;
    WeakRef<Control> control;
};

// Sends the command to its control, if that still lives. It takes a copy, because the handler may
// rebuild the menu.
void send_command(MenuCommand command);

// Appends the children of `entry` to the menu. The id of each item is the index at which its
// command is appended to `commands`.
void append_menu_entries(const MenuEntry& entry, HMENU menu, std::vector<MenuCommand>& commands);

// Shows the children of `entry` at a point of the form's window, and waits for a choice. The name
// is empty when there is none.
MenuCommand track_popup_menu(const Form& form, const MenuEntry& entry, Point point,
                             HAlignment horizontal = HAlignment::Left,
                             VAlignment vertical = VAlignment::Top);

} // namespace skinner

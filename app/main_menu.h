#pragma once

#include "skinner/menu/menu_entry.h"
#include "skinner/skin/properties.h"

#include <string_view>

// Fills the file panel's menu: the languages that lie beside the program at this moment, with a
// tick at `language_path`, then help, about and exit.
void build_main_menu(skinner::MenuEntry& menu, const skinner::Properties& properties,
                     std::u16string_view language_path);

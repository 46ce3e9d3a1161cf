#pragma once

#include "platform/windowing/types.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    UINT command = 0;
    HMENU sub_menu = nullptr;
    std::u16string caption;
    std::u16string shortcut;
    bool enabled = true;
    bool checked = false;
    bool separator = false;

    bool can_be_chosen() const { return enabled && !separator; }
};

// A copy, so that an open menu is safe from what the program does to it meanwhile.
std::vector<MenuItem> items_of(HMENU menu);

} // namespace platform

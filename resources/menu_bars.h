#pragma once

// The templates from which the shell makes the program's menu bars. A form takes one for as long as
// it lives, and replaces the buttons with its own.

#include <array>
#include <string_view>

namespace resources {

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

constexpr MenuBarTemplate tool_bar = {117, 121, false, {{{40011, u"Empty"}, {}}}};
constexpr MenuBarTemplate soft_keys = {
    1117, 1121, true, {{{40000}, {40001, u"Menu", 40002, u"New"}}}};

} // namespace resources

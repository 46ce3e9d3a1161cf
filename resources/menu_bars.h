#pragma once

// The templates from which the shell makes the program's menu bars, handed to it when the program
// starts. A form takes one for as long as it lives, and replaces the buttons with its own.

#include "platform/shell/menu_bar.h"

#include <array>

namespace resources {

using platform::MenuBarTemplate;

inline constexpr MenuBarTemplate tool_bar = {117, 121, false, {{{40011, u"Empty"}, {}}}};
inline constexpr MenuBarTemplate soft_keys = {
    1117, 1121, true, {{{40000}, {40001, u"Menu", 40002, u"New"}}}};

inline constexpr std::array menu_bars = {tool_bar, soft_keys};

} // namespace resources

#pragma once

#include <string_view>

// The program, from start to end. The result is its exit status: 1 when it has no usable skin.
int WinMain(std::u16string_view command_line);

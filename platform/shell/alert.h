#pragma once

#include <string_view>

namespace platform {

// Tells the user why the program must end, from any thread, and ends the process at once with exit
// status 1. No destructor runs.
[[noreturn]] void alert_and_terminate(std::u16string_view caption, std::u16string_view text);

} // namespace platform

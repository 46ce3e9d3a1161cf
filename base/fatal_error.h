#pragma once

#include <string_view>

namespace os {

// Ends the program on a broken invariant: logs it, shows it, and exits with status 1 without
// running a destructor. `place` is the class and operation that found it.
[[noreturn]] void fatal_error(std::u16string_view place, std::u16string_view text);

} // namespace os

#pragma once

#include <string>

namespace desktop {

// Hands a file or an address to the desktop's xdg-open, without waiting for what it starts. False
// when xdg-open cannot be run.
bool xdg_open(const std::string& target);

} // namespace desktop

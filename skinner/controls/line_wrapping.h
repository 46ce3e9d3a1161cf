#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

using LineFits = std::function<bool(std::u16string_view line)>;

// Breaks a text at its line feeds, at the two characters backslash and "n" by which a language file
// writes one, and at the last blank before a line stops fitting. A word that is wider than a line
// by itself begins a line and is broken between two characters where it fills it, as the device
// breaks such text, and never within a surrogate pair.
std::vector<std::u16string> wrap_lines(std::u16string_view text, const LineFits& fits);

} // namespace skinner

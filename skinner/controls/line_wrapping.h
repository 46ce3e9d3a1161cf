#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

using LineFits = std::function<bool(std::u16string_view line)>;

// Breaks a text at its line feeds, at the two characters backslash and "n" by which a language file
// writes one, and at the last blank before a line stops fitting. A word is never broken: one that
// is too wide stands on a line of its own.
std::vector<std::u16string> wrap_lines(std::u16string_view text, const LineFits& fits);

} // namespace skinner

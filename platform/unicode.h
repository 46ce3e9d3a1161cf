#pragma once

// The device's text is UTF-16 and its code page is UTF-8. These functions go between the two.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A byte that belongs to no well-formed sequence becomes U+FFFD.
std::u16string to_utf16(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view utf16);

// The character that starts at `index`, which moves past it. A lone surrogate gives U+FFFD.
char32_t next_code_point(std::u16string_view text, std::size_t& index);

std::u16string to_lower(std::u16string_view text);

} // namespace platform

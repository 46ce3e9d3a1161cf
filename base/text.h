#pragma once

// Formatting and parsing of wide text. 8-bit text is in the system code page, UTF-8.

#include "base/point.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace liba {

// Bytes that mean nothing in the code page become U+FFFD.
std::u16string multibyte_to_wide(std::string_view bytes);

std::u16string format_int(std::int64_t value);

// Fixed notation with six decimals.
std::u16string format_double(double value);

// x, a blank and y.
std::u16string format_point(Point point);

std::u16string format_bool(bool value);

// Whether a field of fixed length holds a text that ends in a NUL, and only NULs after it.
bool is_valid_fixed_string(std::u16string_view field);

bool is_blank(char16_t character);
bool is_digit(char16_t character);

// These three take what they read off the front of `text`.
void skip_blanks(std::u16string_view& text);
std::u16string_view read_token(std::u16string_view& text);

// Blanks, an optional sign and at least one digit. Overflow wraps at 32 bits.
std::optional<int> scan_int(std::u16string_view& text);

// scan_int of a whole string; text after the digits is accepted.
std::optional<int> parse_int(std::u16string_view text);

} // namespace liba

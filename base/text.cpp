#include "base/text.h"

#include "platform/unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace liba {

namespace {

template <typename Predicate>
std::u16string_view take_while(std::u16string_view& text, Predicate predicate)
{
    const std::u16string_view taken(text.begin(), std::ranges::find_if_not(text, predicate));
    text.remove_prefix(taken.size());
    return taken;
}

} // namespace

std::u16string multibyte_to_wide(std::string_view bytes)
{
    return platform::to_utf16(bytes);
}

std::u16string format_int(std::int64_t value)
{
    return multibyte_to_wide(std::to_string(value));
}

std::u16string format_double(double value)
{
    // The largest double has max_exponent10 + 1 digits; a sign and the point come on top.
    constexpr int decimals = 6;
    std::array<char, std::numeric_limits<double>::max_exponent10 + 3 + decimals> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, decimals);
    return multibyte_to_wide({buffer.data(), written.ptr});
}

std::u16string format_point(Point point)
{
    return format_int(point.x) + u' ' + format_int(point.y);
}

std::u16string format_bool(bool value)
{
    return value ? u"true" : u"false";
}

bool is_valid_fixed_string(std::u16string_view field)
{
    const std::size_t end = field.find(u'\0');
    return end != std::u16string_view::npos &&
           field.find_first_not_of(u'\0', end) == std::u16string_view::npos;
}

bool is_blank(char16_t character)
{
    constexpr char16_t ideographic_space = 0x3000;
    return character == u' ' || (character >= u'\t' && character <= u'\r') ||
           character == ideographic_space;
}

bool is_digit(char16_t character)
{
    return character >= u'0' && character <= u'9';
}

void skip_blanks(std::u16string_view& text)
{
    take_while(text, is_blank);
}

std::u16string_view read_token(std::u16string_view& text)
{
    return take_while(text, [](char16_t character) { return !is_blank(character); });
}

std::optional<int> scan_int(std::u16string_view& text)
{
    skip_blanks(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);

    const std::u16string_view digits = take_while(text, is_digit);
    if (digits.empty())
        return std::nullopt;

    // Unsigned, so that the wrap is defined.
    std::uint32_t value = 0;
    for (const char16_t digit : digits)
        value = value * 10 + (digit - u'0');
    return static_cast<int>(negative ? -value : value);
}

std::optional<int> parse_int(std::u16string_view text)
{
    return scan_int(text);
}

} // namespace liba

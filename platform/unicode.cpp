/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, and lowercases UTF-16. In each
 * direction a decoder advances an index past what it has read, and the loop around it encodes the
 * result. Malformed input turns into a replacement character and does not stop the conversion. A
 * decoder consumes at least one unit per call, so the loops end.
 */
#include "platform/unicode.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <bit>

namespace platform {

namespace {

constexpr char32_t replacement_character = 0xFFFD;
constexpr char32_t first_high_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t last_low_surrogate = 0xDFFF;
constexpr char32_t first_supplementary = 0x10000;
constexpr char32_t last_code_point = 0x10FFFF;

// The lowest code point that needs 1, 2 and 3 continuation bytes, at those indices.
constexpr std::array<char32_t, 4> lowest_with_continuations = {0, 0x80, 0x800, 0x10000};

bool is_surrogate(char32_t code)
{
    return code >= first_high_surrogate && code <= last_low_surrogate;
}

bool is_low_surrogate(char32_t code)
{
    return code >= first_low_surrogate && code <= last_low_surrogate;
}

// Needs an index inside the text. On failure only the lead byte is consumed and the rest is
// decoded afresh: E2 82 41 gives U+FFFD twice, then 'A'.
char32_t next_utf8_code_point(std::string_view text, std::size_t& index)
{
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80)
        return lead;

    // The top bit is set here, so the count of ones is at least 1 and the subtraction cannot wrap.
    const std::size_t continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3 || continuations > text.size() - index)
        return replacement_character;

    // Keeps the lead's payload: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // continuations.
    char32_t code = lead & (0x3F >> continuations);
    for (const char byte : text.substr(index, continuations)) {
        if ((byte & 0xC0) != 0x80)
            return replacement_character;
        code = code << 6 | (byte & 0x3F);
    }
    // Overlong forms end here: C0 80 decodes to 0, below the 0x80 that one continuation requires.
    if (code < lowest_with_continuations[continuations] || code > last_code_point ||
        is_surrogate(code))
        return replacement_character;

    index += continuations;
    return code;
}

} // namespace

std::u16string to_utf16(std::string_view utf8)
{
    std::u16string result;
    result.reserve(utf8.size());
    for (std::size_t index = 0; index < utf8.size();) {
        const char32_t code = next_utf8_code_point(utf8, index);
        if (code < first_supplementary) {
            result += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
            const char32_t offset = code - first_supplementary;
            result += static_cast<char16_t>(first_high_surrogate + (offset >> 10));
            result += static_cast<char16_t>(first_low_surrogate + (offset & 0x3FF));
        }
    }
    return result;
}

std::string to_utf8(std::u16string_view utf16)
{
    constexpr std::array<char32_t, 4> lead_marks = {0x00, 0xC0, 0xE0, 0xF0};

    std::string result;
    result.reserve(utf16.size());
    for (std::size_t index = 0; index < utf16.size();) {
        const char32_t code = next_code_point(utf16, index);
        // U+20AC settles on 2 and is written as E2 82 AC.
        int continuations = 3;
        while (code < lowest_with_continuations[continuations])
            --continuations;

        result += static_cast<char>(lead_marks[continuations] | code >> (6 * continuations));
        while (continuations-- > 0)
            result += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
    }
    return result;
}

char32_t next_code_point(std::u16string_view text, std::size_t& index)
{
    const char32_t unit = text[index++];
    if (!is_surrogate(unit))
        return unit;
    // The bounds test must precede the read of text[index]. A unit that fails to complete a pair
    // stays for the next call.
    if (is_low_surrogate(unit) || index == text.size() || !is_low_surrogate(text[index]))
        return replacement_character;
    return first_supplementary + ((unit - first_high_surrogate) << 10) +
           (text[index++] - first_low_surrogate);
}

std::u16string to_lower(std::u16string_view text)
{
    // Names must match in the same way whatever the user's locale is.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);

    std::u16string result(text);
    for (char16_t& unit : result)
        unit = static_cast<char16_t>(unicode ? towlower_l(unit, unicode) : towlower(unit));
    return result;
}

} // namespace platform

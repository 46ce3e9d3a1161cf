/*
 * Turns the bytes of a registry file into lines and back. Decoding lets the mark at the start
 * choose the encoding, refuses marked text that would not come back unchanged from a conversion,
 * notes the first line end and cuts the text into UTF-8 lines. Encoding takes the same way in
 * reverse, so a file comes back byte for byte if its line ends are of one kind and its last line
 * has one.
 */
#include "platform/storage/registry_text.h"

#include "platform/unicode.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16_little_endian_mark = "\xFF\xFE";
constexpr std::string_view utf16_big_endian_mark = "\xFE\xFF";

std::optional<std::u16string> utf16_units(std::string_view bytes, Encoding encoding)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // Place of the high byte within each pair; the low byte has the other. For the bytes 41 00 in
    // little endian it is 1, so high is 00, low is 41 and the unit is 0x0041.
    const int high_byte = encoding == Encoding::Utf16BigEndian ? 0 : 1;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        // Without the cast to unsigned, a byte from 0x80 up could be negative and spill set bits
        // over the rest of the unit.
        const auto high = static_cast<unsigned char>(bytes[2 * unit + high_byte]);
        const auto low = static_cast<unsigned char>(bytes[2 * unit + 1 - high_byte]);
        units[unit] = static_cast<char16_t>(high << 8 | low);
    }
    return units;
}

// The file's text in UTF-8, and its encoding.
std::optional<std::pair<Encoding, std::string>> decoded(std::string_view bytes)
{
    if (bytes.starts_with(utf8_mark)) {
        bytes.remove_prefix(utf8_mark.size());
        if (bytes.find('\0') != bytes.npos || to_utf8(to_utf16(bytes)) != bytes)
            return std::nullopt;
        return std::pair(Encoding::MarkedUtf8, std::string(bytes));
    }

    for (const auto& [mark, encoding] :
         {std::pair(utf16_little_endian_mark, Encoding::Utf16LittleEndian),
          std::pair(utf16_big_endian_mark, Encoding::Utf16BigEndian)}) {
        if (!bytes.starts_with(mark))
            continue;
        const auto units = utf16_units(bytes.substr(mark.size()), encoding);
        // The test of units comes first, as the others dereference it.
        if (!units || units->find(u'\0') != units->npos || to_utf16(to_utf8(*units)) != *units)
            return std::nullopt;
        return std::pair(encoding, to_utf8(*units));
    }

    // Only a NUL is looked for here: malformed UTF-8 without a mark passes and keeps its bytes.
    // ASCII letters in unmarked UTF-16 have a zero byte each and so are refused.
    if (bytes.find('\0') != bytes.npos)
        return std::nullopt;
    return std::pair(Encoding::Utf8, std::string(bytes));
}

// Either of them ends a line, and the two together end one.
constexpr std::string_view line_end_characters = "\r\n";

std::string_view spelling(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Cr:
        return "\r";
    }
    return "\n";
}

// The line end that `text` begins with.
LineEnd line_end_at(std::string_view text)
{
    // Must be tested before the lone "\r", which it also begins with; otherwise "\r\n" would end
    // two lines.
    if (text.starts_with(spelling(LineEnd::CrLf)))
        return LineEnd::CrLf;
    return text.starts_with('\r') ? LineEnd::Cr : LineEnd::Lf;
}

// Each line without its line end. What follows the last line end is a line too, unless it is
// empty.
std::vector<std::string> split_lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a further line end the search gives npos, which is cut to the rest of the text.
        const std::size_t end = std::min(text.find_first_of(line_end_characters), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // "a\r\n\nb" gives "a", "" and "b", while "a\n" gives "a" alone.
        if (!text.empty())
            text.remove_prefix(spelling(line_end_at(text)).size());
    }
    return lines;
}

} // namespace

std::optional<RegistryText> decode_registry_text(std::string_view bytes)
{
    const auto text = decoded(bytes);
    if (!text)
        return std::nullopt;

    const std::string_view utf8 = text->second;
    const std::size_t first_line_end = utf8.find_first_of(line_end_characters);
    const LineEnd line_end =
        first_line_end != utf8.npos ? line_end_at(utf8.substr(first_line_end)) : LineEnd::Lf;
    return RegistryText{text->first, line_end, split_lines(utf8)};
}

std::string encode_registry_text(const RegistryText& text)
{
    const std::string_view line_end = spelling(text.line_end);
    std::string utf8;
    // The last line gets a line end too, even if the file had none there.
    for (const std::string& line : text.lines)
        utf8.append(line).append(line_end);

    if (text.encoding == Encoding::Utf8)
        return utf8;
    if (text.encoding == Encoding::MarkedUtf8)
        return std::string(utf8_mark) + utf8;

    const bool is_big_endian = text.encoding == Encoding::Utf16BigEndian;
    std::string bytes(is_big_endian ? utf16_big_endian_mark : utf16_little_endian_mark);
    for (const char16_t unit : to_utf16(utf8)) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += is_big_endian ? high : low;
        bytes += is_big_endian ? low : high;
    }
    return bytes;
}

} // namespace platform

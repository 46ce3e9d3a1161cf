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
    const int high_byte = encoding == Encoding::Utf16BigEndian ? 0 : 1;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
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
        if (!units || units->find(u'\0') != units->npos || to_utf16(to_utf8(*units)) != *units)
            return std::nullopt;
        return std::pair(encoding, to_utf8(*units));
    }

    if (bytes.find('\0') != bytes.npos)
        return std::nullopt;
    return std::pair(Encoding::Utf8, std::string(bytes));
}

// Each line without its line end. What follows the last line end is a line too, unless it is
// empty.
std::vector<std::string> split_lines(std::string_view text, bool ends_lines_with_cr)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (ends_lines_with_cr && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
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
    const std::size_t first_line_end = utf8.find('\n');
    const bool ends_lines_with_cr =
        first_line_end != utf8.npos && first_line_end > 0 && utf8[first_line_end - 1] == '\r';
    return RegistryText{text->first, ends_lines_with_cr, split_lines(utf8, ends_lines_with_cr)};
}

std::string encode_registry_text(const RegistryText& text)
{
    const std::string_view line_end = text.ends_lines_with_cr ? "\r\n" : "\n";
    std::string utf8;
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

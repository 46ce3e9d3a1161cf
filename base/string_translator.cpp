#include "base/string_translator.h"

#include "base/byte_order.h"
#include "base/file.h"
#include "base/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace liba {

namespace {

constexpr char16_t byte_order_mark = 0xFEFF;

std::u16string_view read_rest_of_line(std::u16string_view& text)
{
    const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
    text.remove_prefix(line.size());
    return line;
}

} // namespace

std::u16string read_text(StreamReader& stream)
{
    const int size = std::max(stream.size() - stream.position(), 0);
    std::vector<std::uint8_t> bytes(size);
    if (size == 0 || stream.read(bytes.data(), size) != size)
        return {};

    std::u16string text;
    if (size % 2 == 0 && load_little_endian<char16_t>(bytes.data()) == byte_order_mark) {
        for (int offset = 0; offset < size; offset += 2)
            text += load_little_endian<char16_t>(&bytes[offset]);
    } else {
        text = multibyte_to_wide(std::string(bytes.begin(), bytes.end()));
    }

    // Some editors put the mark before UTF-8 too.
    if (text.starts_with(byte_order_mark))
        text.erase(0, 1);
    return text;
}

StringTranslator::StringTranslator(std::u16string_view path)
    : file_name_(path)
{
    load(path);
}

bool StringTranslator::load(std::u16string_view path)
{
    os::File file(path, os::OpenMode::Read);
    if (file.has_errors())
        return false;

    parse(read_text(file));
    file_name_ = path;
    return true;
}

std::u16string StringTranslator::translate(std::u16string_view key,
                                           std::u16string_view fallback) const
{
    const auto entry = table_.find(key);
    return entry == table_.end() ? std::u16string(fallback) : entry->second;
}

void StringTranslator::parse(std::u16string_view text)
{
    for (skip_blanks(text); !text.empty(); skip_blanks(text)) {
        std::u16string_view key = read_token(text);
        if (key.starts_with(u"//")) {
            read_rest_of_line(text);
            continue;
        }

        if (key.ends_with(u'='))
            key.remove_suffix(1);
        else
            skip_blanks(text);

        const std::u16string_view value = read_rest_of_line(text);
        if (!key.empty())
            table_[std::u16string(key)] = value;
    }
}

} // namespace liba

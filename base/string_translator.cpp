#include "base/string_translator.h"

#include "base/file.h"
#include "base/text.h"
#include "base/text_reader.h"

namespace liba {

namespace {

std::u16string_view read_rest_of_line(std::u16string_view& text)
{
    const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
    text.remove_prefix(line.size());
    return line;
}

} // namespace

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

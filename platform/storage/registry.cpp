#include "platform/storage/registry.h"

#include "platform/storage/file_system.h"
#include "platform/unicode.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <sstream>
#include <vector>

namespace platform {

namespace {

constexpr std::u16string_view registry_path = u"\\Windows\\registry.ini";

using Lines = std::vector<std::string>;

std::mutex registry_mutex;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// What stands between `open` and `close`, when `text` begins and ends with them.
std::optional<std::string_view> enclosed(std::string_view text, char open, char close)
{
    if (text.size() < 2 || text.front() != open || text.back() != close)
        return std::nullopt;
    return text.substr(1, text.size() - 2);
}

bool is_same_name(std::string_view written, std::u16string_view name)
{
    return to_lower(to_utf16(trimmed(written))) == to_lower(name);
}

std::optional<std::string_view> key_of(std::string_view line)
{
    return enclosed(trimmed(line), '[', ']');
}

std::optional<RegistryValue> parse_value(std::string_view text)
{
    if (const auto quoted = enclosed(text, '"', '"'))
        return to_utf16(*quoted);

    std::uint32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::string format_value(const RegistryValue& value)
{
    if (const auto* text = std::get_if<std::u16string>(&value))
        return '"' + to_utf8(*text) + '"';
    return std::to_string(std::get<std::uint32_t>(value));
}

// Nothing when the file is there but cannot be read, so that it is not replaced by an empty one.
std::optional<Lines> load()
{
    const auto contents = read_whole_file(registry_path);
    if (!contents && find_entry(registry_path))
        return std::nullopt;

    Lines lines;
    std::istringstream stream(contents.value_or(""));
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

bool save(const Lines& lines)
{
    std::string contents;
    for (const std::string& line : lines)
        contents += line + '\n';
    return replace_whole_file(registry_path, contents);
}

Lines::iterator find_key(Lines& lines, std::u16string_view key)
{
    return std::ranges::find_if(lines, [&](const std::string& line) {
        const auto written = key_of(line);
        return written && is_same_name(*written, key);
    });
}

// A person may well add a key a second time rather than look for it, so all of its headings count.
Lines::iterator find_value(Lines& lines, std::u16string_view key, std::u16string_view name)
{
    bool under_key = false;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const std::size_t equals = line->find('=');
        if (const auto written = key_of(*line))
            under_key = is_same_name(*written, key);
        else if (under_key && equals != line->npos && is_same_name(line->substr(0, equals), name))
            return line;
    }
    return lines.end();
}

void append_key(Lines& lines, std::u16string_view key)
{
    if (!lines.empty())
        lines.emplace_back();
    lines.push_back('[' + to_utf8(key) + ']');
}

} // namespace

bool create_registry_key(std::u16string_view key)
{
    const std::scoped_lock lock(registry_mutex);
    auto lines = load();
    if (!lines)
        return false;
    if (find_key(*lines, key) != lines->end())
        return true;

    append_key(*lines, key);
    return save(*lines);
}

std::optional<RegistryValue> read_registry_value(std::u16string_view key, std::u16string_view name)
{
    const std::scoped_lock lock(registry_mutex);
    Lines lines = load().value_or(Lines());
    const auto line = find_value(lines, key, name);
    if (line == lines.end())
        return std::nullopt;
    return parse_value(trimmed(std::string_view(*line).substr(line->find('=') + 1)));
}

bool write_registry_value(std::u16string_view key, std::u16string_view name,
                          const RegistryValue& value)
{
    const std::string assignment = to_utf8(name) + '=' + format_value(value);
    if (assignment.find_first_of("\r\n") != std::string::npos)
        return false;

    const std::scoped_lock lock(registry_mutex);
    auto lines = load();
    if (!lines)
        return false;

    if (find_key(*lines, key) == lines->end())
        append_key(*lines, key);
    if (const auto line = find_value(*lines, key, name); line != lines->end())
        *line = assignment;
    else
        lines->insert(find_key(*lines, key) + 1, assignment);
    return save(*lines);
}

} // namespace platform

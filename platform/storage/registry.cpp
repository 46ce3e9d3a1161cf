#include "platform/storage/registry.h"

#include "platform/storage/file_stamp.h"
#include "platform/storage/file_system.h"
#include "platform/storage/registry_text.h"
#include "platform/storage/storage_faults.h"
#include "platform/storage/volume.h"
#include "platform/unicode.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::u16string_view registry_path = u"\\Windows\\registry.ini";

using Lines = std::vector<std::string>;

// The coarsest tick in which a host's file system keeps a file's time: FAT's two seconds. It also
// covers the little that the file system's clock may lag behind the host's.
constexpr std::int64_t coarsest_time_tick_seconds = 2;

// What the file was when it was last read or written, and where. An edit within the tick of the
// change time may keep even its stamp, so a stamp counts only for a file that was last changed
// more than a tick before the clock when the stamp was taken. A change time ahead of the clock, on
// a share whose server's clock runs fast, never counts.
struct Stamp {
    std::filesystem::path host;
    FileStamp file;

    bool operator==(const Stamp&) const = default;
};

// The log asks for its switch at every line, so the file is read again only when it has changed,
// and each answer is looked for in its lines only once. A file that holds no text is remembered
// as such by the same rule.
struct Cache {
    std::optional<Stamp> stamp; // nothing when the lines may be out of date
    bool holds_text = true;
    RegistryText text = {};
    std::map<std::u16string, bool> keys = {}; // by the key in lower case
    std::map<std::pair<std::u16string, std::u16string>, std::optional<RegistryValue>> values = {};
};

std::mutex registry_mutex;
Cache cache;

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

// Whether a line can hold the text and give it back as it was given. A NUL would leave a file that
// is no text, a line break would change what the lines mean, and a lone surrogate has no UTF-8.
bool is_one_line(std::u16string_view text)
{
    return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) == text.npos &&
           to_utf16(to_utf8(text)) == text;
}

// A reading trims the blanks around a key or a name, and a name ends at the first "=".
bool can_hold_key(std::u16string_view key)
{
    constexpr std::u16string_view blanks = u" \t";
    return is_one_line(key) && (key.empty() || (blanks.find(key.front()) == blanks.npos &&
                                                blanks.find(key.back()) == blanks.npos));
}

bool can_hold_name(std::u16string_view name)
{
    return can_hold_key(name) && name.find(u'=') == name.npos;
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

std::optional<Stamp> stamp_of_file()
{
    const auto host = host_path(registry_path);
    if (!host)
        return std::nullopt;

    struct stat status {};
    if (stat(host->c_str(), &status) != 0)
        return Stamp{.host = *host, .file = {}};
    return Stamp{.host = *host, .file = stamp_of(status)};
}

// Nothing when the file may yet change without a change of its stamp, so that it is read again at
// the next use. The clock is read before the file, so that the moment compared is not later than
// the reading.
std::optional<Stamp> lasting_stamp_of_file()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec += faults::time_passed().count();
    const FileTime changed_before = {now.tv_sec - coarsest_time_tick_seconds, now.tv_nsec};

    auto stamp = stamp_of_file();
    if (stamp && stamp->file.exists && !(stamp->file.changed < changed_before))
        return std::nullopt;
    return stamp;
}

// Null when the file is there but cannot be read or understood, so that it is not replaced by one
// that has lost what it held. The stamp is taken first: a change made meanwhile is then read at the
// next call.
Cache* load()
{
    auto stamp = lasting_stamp_of_file();
    if (stamp && cache.stamp == stamp)
        return cache.holds_text ? &cache : nullptr;

    std::optional<RegistryText> text = RegistryText{};
    if (const auto contents = read_whole_file(registry_path)) {
        text = decode_registry_text(*contents);
    } else if (find_entry(registry_path)) {
        cache = Cache();
        return nullptr;
    }
    if (!text) {
        cache = Cache{.stamp = std::move(stamp), .holds_text = false};
        return nullptr;
    }
    cache = Cache{.stamp = std::move(stamp), .text = std::move(*text)};
    return &cache;
}

// An edit of the lines, which gives the same lines when it is made a second time.
using Edit = std::function<void(Lines&)>;

// Makes the edit on what was read, and again on the file as it is when it changed while it was
// written. A write that was refused keeps what was read, and a change that the file has had since
// shows in its stamp.
bool save(const RegistryText& read, const Edit& edit)
{
    RegistryText text = read;
    edit(text.lines);
    const auto remake = [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        std::optional<RegistryText> remade = now ? decode_registry_text(*now) : RegistryText{};
        if (!remade)
            return std::nullopt;
        edit(remade->lines);
        text = std::move(*remade);
        return encode_registry_text(text);
    };
    if (!replace_whole_file(registry_path, encode_registry_text(text), remake))
        return false;
    cache = Cache{.stamp = lasting_stamp_of_file(), .text = std::move(text)};
    return true;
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

// Gives the heading.
Lines::iterator append_key(Lines& lines, std::u16string_view key)
{
    if (!lines.empty())
        lines.emplace_back();
    lines.push_back('[' + to_utf8(key) + ']');
    return std::prev(lines.end());
}

bool has_key(Cache& loaded, std::u16string_view key)
{
    const auto [answer, is_new] = loaded.keys.try_emplace(to_lower(key));
    if (is_new)
        answer->second = find_key(loaded.text.lines, key) != loaded.text.lines.end();
    return answer->second;
}

std::optional<RegistryValue> value_of(Cache& loaded, std::u16string_view key,
                                      std::u16string_view name)
{
    const auto [answer, is_new] = loaded.values.try_emplace({to_lower(key), to_lower(name)});
    if (is_new) {
        const auto line = find_value(loaded.text.lines, key, name);
        if (line != loaded.text.lines.end())
            answer->second =
                parse_value(trimmed(std::string_view(*line).substr(line->find('=') + 1)));
    }
    return answer->second;
}

} // namespace

bool create_registry_key(std::u16string_view key)
{
    if (!can_hold_key(key))
        return false;

    const std::scoped_lock lock(registry_mutex);
    Cache* const loaded = load();
    if (!loaded)
        return false;
    if (has_key(*loaded, key))
        return true;

    return save(loaded->text, [&](Lines& lines) {
        if (find_key(lines, key) == lines.end())
            append_key(lines, key);
    });
}

std::optional<RegistryValue> read_registry_value(std::u16string_view key, std::u16string_view name)
{
    const std::scoped_lock lock(registry_mutex);
    Cache* const loaded = load();
    return loaded ? value_of(*loaded, key, name) : std::nullopt;
}

bool write_registry_value(std::u16string_view key, std::u16string_view name,
                          const RegistryValue& value)
{
    const auto* const text_value = std::get_if<std::u16string>(&value);
    if (!can_hold_key(key) || !can_hold_name(name) || (text_value && !is_one_line(*text_value)))
        return false;

    const std::scoped_lock lock(registry_mutex);
    const Cache* const loaded = load();
    if (!loaded)
        return false;

    const std::string assignment = to_utf8(name) + '=' + format_value(value);
    return save(loaded->text, [&](Lines& lines) {
        auto heading = find_key(lines, key);
        if (heading == lines.end())
            heading = append_key(lines, key);
        if (const auto line = find_value(lines, key, name); line != lines.end())
            *line = assignment;
        else
            lines.insert(heading + 1, assignment);
    });
}

} // namespace platform

/*
 * Reads the tag out of a file's tail: the tail is loaded into a string, cut behind the last
 * marker, and sliced at fixed offsets into fields, whose text is trimmed and widened.
 */
#include "audio/mp3/id3v1.h"

#include "base/file.h"
#include "base/text.h"

#include <algorithm>
#include <cstdint>

namespace audio {

namespace {

using namespace std::string_view_literals;

constexpr int searched_bytes = 1000;
constexpr std::size_t tag_bytes = 125;
constexpr std::string_view marker = "TAG";

// The bytes behind the marker, or none.
std::string find_id3v1(os::File& file)
{
    const int count = std::min(file.size(), searched_bytes);
    std::string tail(count, '\0');
    file.set_position(file.size() - count);
    // A short read leaves no zero filler to search.
    tail.resize(file.read(tail.data(), count));

    const std::size_t found = tail.rfind(marker);
    return found == std::string::npos ? "" : tail.substr(found + marker.size());
}

std::u16string decode_id3_text(std::string_view field)
{
    // A field of nothing but padding gives npos, and npos + 1 wraps to 0, so it becomes empty.
    field = field.substr(0, field.find_last_not_of(" \0"sv) + 1);
    return liba::multibyte_to_wide(field.substr(0, field.find('\0')));
}

} // namespace

std::optional<ID3v1Tag> read_id3v1(std::u16string_view path)
{
    os::File file(path, os::OpenMode::Read);
    const std::string bytes = find_id3v1(file);
    // With 125 bytes the highest offset read below, 124, is in range.
    if (bytes.size() < tag_bytes)
        return std::nullopt;

    const auto text = [&](int offset, int size) {
        return decode_id3_text(std::string_view(bytes).substr(offset, size));
    };
    const auto number = [&](int offset) { return static_cast<std::uint8_t>(bytes[offset]); };
    // A zero at 122 marks byte 123 as the track; that zero also ends the comment's text before it.
    return ID3v1Tag{.title = text(0, 30),
                    .artist = text(30, 30),
                    .album = text(60, 30),
                    .year = text(90, 4),
                    .comment = text(94, 30),
                    .track = number(122) == 0 ? number(123) : 0,
                    .genre = number(124)};
}

} // namespace audio

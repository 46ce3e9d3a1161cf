#pragma once

// The ID3v1 tag at the end of an MP3 file.

#include <optional>
#include <string>
#include <string_view>

namespace audio {

struct ID3v1Tag {
    std::u16string title;
    std::u16string artist;
    std::u16string album;
    std::u16string year;
    std::u16string comment;
    int track = 0; // 0 when the tag has none
    int genre = 0;
};

// What stands behind the last "TAG" of the file's last 1,000 bytes, if that is a whole tag.
std::optional<ID3v1Tag> read_id3v1(std::u16string_view path);

} // namespace audio

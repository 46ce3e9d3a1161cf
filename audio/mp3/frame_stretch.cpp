#include "audio/mp3/frame_stretch.h"

#include "audio/wav/riff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace audio {

namespace {

// An Ogg stream, and Musepack of either stream version: formats that their own readers read.
constexpr std::string_view other_signatures[] = {"OggS", "MPCK", "MP+"};

// An ID3v2 tag begins with "ID3", two bytes of version, the flags, and the size of what follows in
// four bytes of 7 bits. A footer of 10 bytes comes behind that when a flag says so.
constexpr int id3v2_header_bytes = 10;
constexpr int id3v2_footer_flag = 0x10;
constexpr int id3v2_footer_bytes = 10;

// An ID3v1 tag is the last 128 bytes, and begins with "TAG".
constexpr int id3v1_bytes = 128;

// A WAV file is MPEG audio only when its format chunk says so, and then the frames are its data.
// The file is behind "WAVE".
std::optional<FrameStretch> stretch_of_wave(os::File& file)
{
    const auto format = find_riff_chunk(file, "fmt ");
    std::uint16_t format_tag = 0;
    if (!format || !read_riff_number(file, format_tag))
        return std::nullopt;
    const auto tag = static_cast<WaveFormat>(format_tag);
    if ((tag != WaveFormat::Mpeg && tag != WaveFormat::MpegLayer3) ||
        !skip_riff_chunk(file, *format))
        return std::nullopt;
    const auto data = find_riff_chunk(file, "data");
    if (!data)
        return std::nullopt;
    const std::int64_t end = std::int64_t{data->offset} + data->size;
    return FrameStretch{data->offset, static_cast<int>(std::min<std::int64_t>(end, file.size()))};
}

// Behind an ID3v2 tag at the start of the file; 0 without one.
int id3v2_end(os::File& file)
{
    std::array<std::uint8_t, id3v2_header_bytes> header{};
    if (!read_tag_at(file, 0, "ID3") ||
        file.read(&header[3], id3v2_header_bytes - 3) != id3v2_header_bytes - 3 ||
        header[3] == 0xFF || header[4] == 0xFF)
        return 0;
    std::int64_t size = 0;
    for (const std::uint8_t byte : std::span(header).last<4>()) {
        if (byte >= 0x80)
            return 0;
        size = size << 7 | byte;
    }
    size += id3v2_header_bytes + ((header[5] & id3v2_footer_flag) ? id3v2_footer_bytes : 0);
    return static_cast<int>(std::min<std::int64_t>(size, file.size()));
}

} // namespace

std::optional<FrameStretch> find_frame_stretch(os::File& file)
{
    for (const std::string_view signature : other_signatures) {
        if (read_tag_at(file, 0, signature))
            return std::nullopt;
    }
    if (read_tag_at(file, 0, "RIFF") && read_tag_at(file, 8, "WAVE"))
        return stretch_of_wave(file);

    FrameStretch stretch = {id3v2_end(file), file.size()};
    if (stretch.end - id3v1_bytes >= stretch.begin &&
        read_tag_at(file, stretch.end - id3v1_bytes, "TAG"))
        stretch.end -= id3v1_bytes;
    return stretch;
}

} // namespace audio

#pragma once

// Reading the pieces of a RIFF file, from the file's position on, and the tags of up to four
// characters that name its chunks and begin the files and tags of other formats.

#include "base/byte_order.h"
#include "base/file.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace audio {

// The format tags of a WAV file that the readers know: MPEG stands for layers I and II.
enum class WaveFormat : std::uint16_t {
    Pcm = 1,
    Adpcm = 2,
    Gsm = 49,
    Mpeg = 0x50,
    MpegLayer3 = 0x55,
    Extensible = 0xFFFE
};

struct RiffChunk {
    int offset = 0; // of its body
    std::uint32_t size = 0;
};

template <std::integral T>
bool read_riff_number(os::File& file, T& value)
{
    std::array<std::uint8_t, sizeof(T)> bytes{};
    if (file.read(bytes.data(), sizeof(T)) != sizeof(T))
        return false;
    value = liba::load_little_endian<T>(bytes.data());
    return true;
}

// Whether the next bytes are `tag`, of at most four characters.
bool read_tag(os::File& file, std::string_view tag);

// Whether the bytes at `offset` are `tag`: a file's signature, or a tag's. Leaves the file behind
// them.
bool read_tag_at(os::File& file, int offset, std::string_view tag);

// Moves behind the chunk and its pad byte. False when that lies outside the file.
bool skip_riff_chunk(os::File& file, RiffChunk chunk);

// Passes over other chunks and leaves the file at the body of the first with that id.
std::optional<RiffChunk> find_riff_chunk(os::File& file, std::string_view id);

} // namespace audio

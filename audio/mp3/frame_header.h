#pragma once

// The four bytes that begin every frame of MPEG audio.

#include <cstdint>
#include <optional>
#include <span>

namespace audio {

struct MP3FrameHeader {
    enum class Version { Mpeg1 = 1, Mpeg2 = 2, Mpeg25 = 3 };

    static constexpr int size = 4;

    Version version = Version::Mpeg1;
    int layer = 0;
    int channels = 0;
    int sample_rate = 0;
    int bitrate_kbps = 0;
    int frame_bytes = 0; // the header included
    int samples_per_frame = 0;

    // Whether the two can be frames of one stream, where only the bit rate and the padding vary.
    bool matches(const MP3FrameHeader& other) const
    {
        return version == other.version && layer == other.layer && channels == other.channels &&
               sample_rate == other.sample_rate;
    }
};

// How a frame of layer III shares the bit reservoir: its main data begins `reach_back` bytes before
// the frame, in the main data areas of the frames before, and the frame's own area holds
// `main_data_bytes`. Frames of the other layers use no reservoir.
struct ReservoirUse {
    int reach_back = 0;
    int main_data_bytes = 0;
};

// `word` is the four bytes, highest first. The free bit rate does not count as a header.
bool is_mp3_frame_header(std::uint32_t word);

// The header that `bytes` begins with, if it begins with one.
std::optional<MP3FrameHeader> parse_mp3_frame_header(std::span<const std::uint8_t> bytes);

// `frame` begins with a frame that has this header.
ReservoirUse reservoir_use(std::span<const std::uint8_t> frame, const MP3FrameHeader& header);

} // namespace audio

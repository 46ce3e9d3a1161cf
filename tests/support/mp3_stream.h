#pragma once

#include "tests/support/signals.h"

#include <cstdint>
#include <span>
#include <vector>

// Makes MP3 streams with our encoder, and takes them apart with libmad.
namespace test {

// The output samples by which a decoded stream lags the encoder's input.
constexpr int mp3_delay = 1105;

// Feeds a frame at a time and flushes. `right` is empty for mono. Throws when the encoder fails.
std::vector<std::uint8_t> encode_mp3(int sample_rate, int bitrate_kbps,
                                     std::span<const std::int16_t> left,
                                     std::span<const std::int16_t> right = {});

struct DecodedMp3 {
    int sample_rate = 0;
    int bitrate_kbps = 0;
    int channels = 0;
    std::vector<int> frame_bytes;

    // Frames that libmad refused, and bytes that belong to no frame.
    int errors = 0;

    Signal left;
    Signal right; // empty for mono
};

DecodedMp3 decode_mp3(std::span<const std::uint8_t> stream);

// Decodes and throws the sound away, which takes libmad's time and no more. Counts good frames.
int count_mp3_frames(std::span<const std::uint8_t> stream);

} // namespace test

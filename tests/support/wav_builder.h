#pragma once

#include "tests/support/sound.h"
#include "tests/support/temporary_storage.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace test {

// A WAV file as its fields, so that a test can spoil one before it asks for the bytes.
struct WavFile {
    int format_tag = 1;
    int channels = 0;
    std::int64_t sample_rate = 0;
    std::int64_t bytes_per_second = 0;
    int block_align = 0;
    int bits_per_sample = 0;

    // The format chunk's extension is written when there are samples per block.
    std::optional<int> samples_per_block = {};
    int predictors = 0;

    // The extension of the extensible layout (format tag 0xFFFE). Its size is written as given,
    // and the fields always: a sub-format left empty ends the format chunk early.
    struct Extensible {
        int size = 22;
        int valid_bits = 0;
        std::uint32_t speakers = 0;
        Bytes sub_format = {};
    };
    std::optional<Extensible> extensible = {};

    Bytes other_chunks = {}; // behind the format chunk
    std::optional<std::int64_t> fact_samples = {};
    Bytes data = {};
    std::optional<std::int64_t> claimed_data_size = {};

    Bytes bytes() const;
};

// With its pad byte.
Bytes riff_chunk(std::string_view id, const Bytes& body);

WavFile pcm_wav(const Sound& sound, int bits_per_sample = 16);

// The layout that most tools write for more than 16 bits or two channels, with a speaker for each
// channel.
WavFile extensible_pcm_wav(const Sound& sound, int bits_per_sample, int valid_bits);

// The sub-format of the extensible layout that stands for a format tag.
Bytes sub_format_of(int format_tag);

// Both fill the last block with silence.
WavFile adpcm_wav(const Sound& sound, int block_bytes_per_channel = 512);
WavFile gsm_wav(const Sound& sound);

} // namespace test

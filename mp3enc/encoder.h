#pragma once

#include "mp3enc/parameters.h"

#include <cstdint>
#include <memory>

// Turns 16-bit PCM into MPEG audio layer III at a constant bit rate: long blocks only, no
// psychoacoustic model, no checksum and no tag. An encoder belongs to one thread at a time.
namespace mp3enc {

class State;

// One encoder: the parameters that it was made with, and its working state.
struct Settings : Parameters {
    explicit Settings(const Parameters& parameters);
    ~Settings();

    std::unique_ptr<State> state;
};

// The most samples of each channel in a frame.
constexpr int max_frame_size = 1152;

// The result of `encode` and `flush` when the output area is too small.
constexpr int output_too_small = -1;

// The output rate is chosen to suit the input and the bit rate. Null when the sample rate, the
// channel count or the bit rate cannot be coded, or when memory is exhausted.
std::unique_ptr<Settings> create(int in_sample_rate, int channels, int bitrate_kbps);

// The samples of each channel in a frame: 576 or 1152.
int frame_size(const Settings* settings);

// Takes `samples` of each channel and returns the number of bytes written to `out`, which is 0
// while a frame fills. `right` is read only by an encoder with two channels. An `out_size` of 0
// stands for no limit. After `output_too_small` the stream is broken and every call fails.
int encode(Settings* settings, const std::int16_t* left, const std::int16_t* right, int samples,
           std::uint8_t* out, int out_size);

// Codes the samples still held and completes the last frame. The encoder is not used afterwards.
int flush(Settings* settings, std::uint8_t* out, int out_size);

} // namespace mp3enc

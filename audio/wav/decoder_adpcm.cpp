#include "audio/wav/decoder_adpcm.h"

#include "audio/samples.h"
#include "base/byte_order.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace audio {

namespace {

// The weights of the last two samples, in Q8.
struct Predictor {
    int weight1 = 0;
    int weight2 = 0;
};

constexpr std::array<Predictor, DecoderADPCM::predictor_count> predictors = {
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// What each nibble multiplies the step by, in Q8.
constexpr std::array<int, 16> adaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                            768, 614, 512, 409, 307, 230, 230, 230};

// Only a damaged block drives the step to the upper limit, where its products still fit in an int.
constexpr int min_delta = 16;
constexpr int max_delta = std::numeric_limits<int>::max() / std::ranges::max(adaptation);

constexpr int header_bytes_per_channel = 7;
constexpr int header_frames = 2;

struct Channel {
    Predictor predictor;
    int delta = 0;
    std::int16_t sample1 = 0;
    std::int16_t sample2 = 0;
};

std::int16_t decode_sample(int nibble, Channel& channel)
{
    const auto [weight1, weight2] = channel.predictor;
    const int predicted = (channel.sample1 * weight1 + channel.sample2 * weight2) >> 8;
    const int sample = predicted + channel.delta * (nibble < 8 ? nibble : nibble - 16);

    channel.sample2 = channel.sample1;
    channel.sample1 = clamp_sample(sample);
    channel.delta = std::clamp((adaptation[nibble] * channel.delta) >> 8, min_delta, max_delta);
    return channel.sample1;
}

void decode_block(std::span<const std::uint8_t> block, std::int16_t* out, int channels)
{
    // The header has four fields, each once for every channel: a byte, then three words.
    const auto word = [&](int field, int channel) {
        return liba::load_little_endian<std::int16_t>(
            &block[channels + 2 * (field * channels + channel)]);
    };
    std::array<Channel, 2> state;
    for (int c = 0; c < channels; ++c) {
        if (block[c] >= predictors.size())
            return;
        state[c] = {predictors[block[c]], word(0, c), word(1, c), word(2, c)};
    }

    for (int c = 0; c < channels; ++c)
        *out++ = state[c].sample2;
    for (int c = 0; c < channels; ++c)
        *out++ = state[c].sample1;

    // A byte holds two samples of a mono block, or a frame of a stereo one.
    for (const std::uint8_t byte : block.subspan(header_bytes_per_channel * channels)) {
        *out++ = decode_sample(byte >> 4, state[0]);
        *out++ = decode_sample(byte & 0x0F, state[channels - 1]);
    }
}

} // namespace

int DecoderADPCM::frames_in_block(int block_align, int channels)
{
    const int body_bytes = block_align - header_bytes_per_channel * channels;
    return body_bytes < 0 ? 0 : header_frames + 2 * body_bytes / channels;
}

PCMData DecoderADPCM::decode(const ADPCMData& blocks)
{
    const int channels = blocks.channels;
    if (channels != 1 && channels != 2)
        return {};
    const int block_samples = channels * frames_in_block(blocks.block_align, channels);
    if (block_samples == 0)
        return {};

    const int count = blocks.data.size() / blocks.block_align;
    std::vector<std::int16_t> samples(count * block_samples);
    for (int i = 0; i < count; ++i) {
        decode_block(blocks.data.bytes().subspan(i * blocks.block_align, blocks.block_align),
                     &samples[i * block_samples], channels);
    }
    return make_pcm(samples, channels, blocks.sample_rate);
}

} // namespace audio

/*
 * Runs a frame through libmad's stream, frame and synthesis stages, whose memory carries over
 * between calls in one State, and then dithers each channel into its interleaved place.
 */
#include "audio/mp3/mp3dec.h"

#include <algorithm>

namespace mp3dec {

namespace {

void pack_pcm(const mad_pcm& pcm, std::span<std::int16_t> out)
{
    for (int channel = 0; channel < pcm.channels; ++channel) {
        // Each channel carries its own error, starting from 0 in every frame.
        mad_fixed_t error = 0;
        for (int i = 0; i < pcm.length; ++i)
            out[i * pcm.channels + channel] = dither(pcm.samples[channel][i], error);
    }
}

} // namespace

State::State()
{
    mad_stream_init(&stream);
    mad_frame_init(&frame);
    mad_synth_init(&synth);
}

State::~State()
{
    mad_frame_finish(&frame);
    mad_stream_finish(&stream);
}

bool decode_frame(State& state, std::span<const std::uint8_t> bytes, std::span<std::int16_t> out)
{
    mad_stream_buffer(&state.stream, bytes.data(), bytes.size());
    if (mad_frame_decode(&state.frame, &state.stream) != 0)
        return false;
    mad_synth_frame(&state.synth, &state.frame);

    const mad_pcm& pcm = state.synth.pcm;
    // pack_pcm checks no bounds, so the size must match exactly first.
    if (std::ssize(out) != pcm.length * pcm.channels)
        return false;
    pack_pcm(pcm, out);
    return true;
}

std::int16_t dither(mad_fixed_t sample, mad_fixed_t& error)
{
    constexpr std::int64_t one = std::int64_t{1} << MAD_F_FRACBITS;
    constexpr int cut_bits = MAD_F_FRACBITS + 1 - 16;

    // The error is taken after clipping, so it stays below one step however loud the frame is.
    const std::int64_t clipped = std::clamp(std::int64_t{sample} + error, -one, one - 1);
    // The low 13 bits are never negative, as the shift rounds down: -1 gives the sample -1 and an
    // error of 8191, and -1 * 8192 + 8191 is -1 again.
    error = static_cast<mad_fixed_t>(clipped & ((1 << cut_bits) - 1));
    return static_cast<std::int16_t>(clipped >> cut_bits);
}

} // namespace mp3dec

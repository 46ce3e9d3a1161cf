#include "audio/wav/decoder_gsm.h"

#include <gsm.h>

#include <algorithm>
#include <array>
#include <vector>

namespace audio {

namespace {

// A block packs two frames of 32.5 bytes. The library keeps the half byte that they share.
constexpr int frame_samples = GSMData::block_frames / 2;
constexpr int second_frame_offset = 33;

} // namespace

DecoderGSM::DecoderGSM()
    : state_(fresh_state())
{
}

PCMData DecoderGSM::decode(const GSMData& blocks)
{
    if (blocks.after_seek.follows_seek)
        state_ = fresh_state();
    if (!state_)
        return {};

    // The lead-in is decoded like the rest, and what it gives is left out.
    const int lead_in = blocks.after_seek.lead_in_bytes / GSMData::block_bytes;
    const int count = blocks.data.size() / GSMData::block_bytes;
    std::vector<std::int16_t> samples(std::max(count - lead_in, 0) * GSMData::block_frames);
    std::array<std::int16_t, GSMData::block_frames> left_out;
    for (int i = 0; i < count; ++i) {
        // The library wants bytes that it may write to.
        std::array<gsm_byte, GSMData::block_bytes> block;
        std::copy_n(blocks.data.data() + i * block.size(), block.size(), block.begin());

        std::int16_t* const out =
            i < lead_in ? left_out.data() : &samples[(i - lead_in) * GSMData::block_frames];
        gsm_decode(state_.get(), block.data(), out);
        gsm_decode(state_.get(), block.data() + second_frame_offset, out + frame_samples);
    }
    return make_pcm(samples, 1, GSMData::sample_rate);
}

DecoderGSM::State DecoderGSM::fresh_state()
{
    State state(gsm_create(), gsm_destroy);
    int enabled = 1;
    if (state)
        gsm_option(state.get(), GSM_OPT_WAV49, &enabled);
    return state;
}

int DecoderGSM::units_for(int frames) const
{
    return frames / frame_samples + (frames % frame_samples > 0 ? 1 : 0);
}

} // namespace audio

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
    : state_(gsm_create(), gsm_destroy)
{
    int enabled = 1;
    if (state_)
        gsm_option(state_.get(), GSM_OPT_WAV49, &enabled);
}

PCMData DecoderGSM::decode(const GSMData& blocks)
{
    if (!state_)
        return {};

    const int count = blocks.data.size() / GSMData::block_bytes;
    std::vector<std::int16_t> samples(count * GSMData::block_frames);
    for (int i = 0; i < count; ++i) {
        // The library wants bytes that it may write to.
        std::array<gsm_byte, GSMData::block_bytes> block;
        std::copy_n(blocks.data.data() + i * block.size(), block.size(), block.begin());

        std::int16_t* const out = &samples[i * GSMData::block_frames];
        gsm_decode(state_.get(), block.data(), out);
        gsm_decode(state_.get(), block.data() + second_frame_offset, out + frame_samples);
    }
    return make_pcm(samples, 1, GSMData::sample_rate);
}

int DecoderGSM::units_for(int frames) const
{
    return frames / frame_samples + (frames % frame_samples > 0 ? 1 : 0);
}

} // namespace audio

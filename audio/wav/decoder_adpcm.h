#pragma once

#include "audio/block_decoder_pcm.h"

namespace audio {

// Decodes Microsoft ADPCM. Every block starts from its own header, so nothing is kept between them.
class DecoderADPCM final : public BlockDecoderPCM<ADPCMData> {
public:
    static constexpr int predictor_count = 7;

    // 0 for a block too short for its header.
    static int frames_in_block(int block_align, int channels);

    // A block that names an unknown predictor becomes silence of its length.
    PCMData decode(const ADPCMData& blocks) override;
    int units_for(int /*frames*/) const override { return 1; }
};

} // namespace audio

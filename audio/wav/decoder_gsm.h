#pragma once

#include "audio/block_decoder_pcm.h"

#include <memory>

struct gsm_state;

namespace audio {

// Decodes GSM 6.10 with libgsm, whose state carries over from each block to the next. After a seek
// it starts afresh, and leads in with what the reader gives from before the place.
class DecoderGSM final : public BlockDecoderPCM<GSMData> {
public:
    DecoderGSM();

    // A frame that the library rejects stays silent.
    PCMData decode(const GSMData& blocks) override;

    // One block for every GSM frame that is needed. That is twice enough, and the rest waits.
    int units_for(int frames) const override;

private:
    using State = std::unique_ptr<gsm_state, void (*)(gsm_state*)>;

    static State fresh_state();

    State state_;
};

} // namespace audio

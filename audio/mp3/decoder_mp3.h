#pragma once

#include "audio/block_decoder_pcm.h"

#include <memory>

namespace mp3dec {
struct State;
}

namespace audio {

// Decodes the frames of the MP3 reader. After a seek it starts clean and decodes the lead-in that
// comes with the first frame, so that it gives that frame as an unbroken decode would.
class DecoderMP3 final : public BlockDecoderPCM<MP3Data> {
public:
    DecoderMP3();
    ~DecoderMP3() override;

    PCMData decode(const MP3Data& window) override;
    int units_for(int /*frames*/) const override { return 1; }

private:
    std::unique_ptr<mp3dec::State> state_;
};

} // namespace audio

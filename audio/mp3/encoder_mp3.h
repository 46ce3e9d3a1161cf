#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "mp3enc/encoder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

// The stage that encodes pushed PCM, mono or stereo and of any width, and pushes the MP3 stream on.
// Other payloads are ignored, and a change of rate or channels starts a new stream.
class EncoderMP3 final : public Consumer<PCMData>, public Provider<MP3Data> {
public:
    // In bits per second.
    explicit EncoderMP3(int bitrate);
    int bitrate() const { return bitrate_; }

    void on_data(const PCMData& pcm) override;

    // The stage only pushes.
    MP3Data read(int /*count*/) override { return {}; }

    // Ends the stream, and returns the number of bytes that this pushed.
    int flush();

    // False once the encoder has failed and something is missing from the stream.
    bool is_ok() const;

private:
    using Block = std::array<std::int16_t, mp3enc::max_frame_size>;

    void start_stream(int sample_rate, int channels);
    void append(const PCMData& pcm);
    int encode_block();
    int push_output(int result);

    const int bitrate_;
    std::unique_ptr<mp3enc::Settings> encoder_;
    bool is_ok_ = true;

    Block left_{};
    Block right_{};
    int block_fill_ = 0;
    std::vector<std::uint8_t> output_;
};

} // namespace audio

#pragma once

#include "mp3enc/bit_stream.h"
#include "mp3enc/filterbank.h"
#include "mp3enc/frame.h"
#include "mp3enc/frame_buffer.h"
#include "mp3enc/huffman_coder.h"
#include "mp3enc/parameters.h"
#include "mp3enc/quantizer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace mp3enc {

// Takes the samples of one frame after another through the filterbank, the quantiser and the bit
// stream. It allocates only when it is made.
class FrameEncoder {
public:
    explicit FrameEncoder(const Parameters& parameters);
    FrameEncoder(const FrameEncoder&) = delete;
    FrameEncoder& operator=(const FrameEncoder&) = delete;

    // Both return the next bytes of the stream, which are valid until the next call.
    std::span<const std::uint8_t> encode_frame(const ChannelSamples& samples);
    std::span<const std::uint8_t> flush() { return bit_stream_.flush(); }

private:
    void choose_frame_length();

    Parameters parameters_;
    HuffmanCoder huffman_;
    std::vector<Filterbank> filterbanks_;
    Quantizer quantizer_;
    BitStream bit_stream_;
    Frame frame_;

    // How far the stream is ahead of the exact bit rate, in bytes times the sample rate.
    int slot_lag_;
};

} // namespace mp3enc

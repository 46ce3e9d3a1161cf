#pragma once

#include "mp3enc/bit_writer.h"
#include "mp3enc/frame.h"
#include "mp3enc/huffman_coder.h"
#include "mp3enc/parameters.h"
#include "mp3enc/side_info.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace mp3enc {

// Turns quantised frames into the bytes of the stream. Main data flows on from frame to frame and
// runs ahead of its header by what the reservoir holds, so a header waits until the data reaches
// the place where its frame begins.
class BitStream {
public:
    BitStream(const Parameters& parameters, const HuffmanCoder& huffman);

    // Both return the bytes that they complete, which are valid until the next call.
    std::span<const std::uint8_t> format_frame(const Frame& frame);

    // Pads the frames begun so far to their end.
    std::span<const std::uint8_t> flush();

private:
    // The largest frame, or the largest reservoir with the headers in it, is well below this.
    static constexpr int buffer_size = 2500;

    struct HeaderSlot {
        std::array<std::uint8_t, max_side_info_bytes> bytes = {};
        int main_data_bytes = 0; // the room from its end to the next header
    };

    void write_padding_bits(int count, BitWriter& writer);
    std::span<const std::uint8_t> insert_headers(std::span<const std::uint8_t> main_data);

    Parameters parameters_;
    const HuffmanCoder& huffman_;

    std::vector<HeaderSlot> waiting_; // the oldest first
    int room_ = 0;                    // for main data before the next header
    bool next_padding_bit_ = false;

    std::array<std::uint8_t, buffer_size> main_data_ = {};
    std::array<std::uint8_t, buffer_size> output_ = {};
};

} // namespace mp3enc

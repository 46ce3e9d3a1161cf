#pragma once

#include "mp3enc/frame.h"
#include "mp3enc/granule.h"
#include "mp3enc/huffman_coder.h"
#include "mp3enc/parameters.h"
#include "mp3enc/reservoir.h"

#include <array>

namespace mp3enc {

// The rate control: gives each granule the finest step at which it fits the bits that the reservoir
// allows it. Noise is not shaped.
class Quantizer {
public:
    Quantizer(const Parameters& parameters, const HuffmanCoder& huffman);

    // Takes the frame's size and lines, and fills in the rest.
    void quantize_frame(Frame& frame);

private:
    void quantize_granule(GranuleInfo& granule, int channel, int target_bits);
    void search_global_gain(GranuleInfo& granule, int channel, int target_bits);

    int channels_;
    const HuffmanCoder& huffman_;
    Reservoir reservoir_;

    // Sound changes slowly, so a search starts where the channel's last one ended, and takes small
    // steps unless the last one had far to go.
    std::array<int, max_channels> last_global_gain_ = {180, 180};
    int gain_step_ = 4;
};

} // namespace mp3enc

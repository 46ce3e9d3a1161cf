#pragma once

#include "mp3enc/granule.h"
#include "mp3enc/parameters.h"

#include <vector>

namespace mp3enc {

// The frame being coded, which passes from the filterbank to the quantiser to the bit stream.
struct Frame {
    explicit Frame(const Parameters& parameters)
        : granules(parameters.granules * parameters.channels)
    {
    }

    bool padded = false;
    int bytes = 0;           // from its header to the next
    int main_data_begin = 0; // how many bytes of its main data lie in earlier frames
    int stuffing_bits = 0;   // after its main data

    // In the order of the stream: the channels of the first granule, then those of the second.
    std::vector<GranuleInfo> granules;
};

} // namespace mp3enc

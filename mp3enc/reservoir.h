#pragma once

#include "mp3enc/parameters.h"

namespace mp3enc {

// The account of the bits that earlier frames left free. A frame's main data begins in them,
// before its own header.
class Reservoir {
public:
    explicit Reservoir(const Parameters& parameters);

    // Returns the frame's main_data_begin: the bytes that are free before it.
    int begin_frame(int frame_bytes);

    // What the channels of the next granule may use together.
    int granule_bits() const;

    // Settles a granule whose channels took `used_bits` together.
    void adjust(int used_bits);

    // Returns the bits to be wasted, so that whole bytes remain and no more than can be reached.
    int end_frame();

private:
    Parameters parameters_;

    // All in bits.
    int size_ = 0;
    int max_size_ = 0;
    int mean_bits_ = 0; // what the frame brings for each granule
};

} // namespace mp3enc

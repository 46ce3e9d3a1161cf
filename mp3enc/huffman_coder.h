#pragma once

#include "mp3enc/bit_writer.h"
#include "mp3enc/granule.h"
#include "mp3enc/sample_rates.h"

#include <array>

namespace mp3enc {

// Lays out the quantised lines of a granule for Huffman coding, counts their bits and writes them.
class HuffmanCoder {
public:
    explicit HuffmanCoder(const ScalefactorBands& bands);

    HuffmanLayout count_granule_bits(const Magnitudes& ix) const;

    // Writes exactly the bits that were counted for the granule's layout.
    void write(const GranuleInfo& granule, BitWriter& writer) const;

private:
    // The scalefactor bands in the first two regions of pairs, each less one.
    struct RegionCounts {
        int region0 = 0;
        int region1 = 0;
    };

    RegionCounts divide(int big_values) const;

    // The first line of each of the three regions, and the end of the last.
    std::array<int, 4> region_bounds(const HuffmanLayout& layout) const;

    ScalefactorBands bands_;
    std::array<RegionCounts, granule_size / 2 + 1> region_table_; // by the number of pairs
};

} // namespace mp3enc

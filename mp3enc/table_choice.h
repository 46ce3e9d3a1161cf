#pragma once

#include <cstdint>
#include <span>

namespace mp3enc {

struct TableChoice {
    int table = 0;
    int bits = 0; // sign bits and linbits included
};

// The cheapest of the Huffman tables that are just large enough for a run of pairs.
TableChoice choose_table(std::span<const std::int16_t> magnitudes);

} // namespace mp3enc

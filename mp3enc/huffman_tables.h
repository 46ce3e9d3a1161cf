#pragma once

#include "mp3enc/huffman_codes.h"

#include <array>
#include <span>

// The Huffman tables by the numbers that the side information gives them.
namespace mp3enc {

// In a table with linbits, this value stands for itself and all above it. The linbits add the rest.
constexpr int escape_value = 15;

struct HuffTable {
    std::span<const Code> codes;
    int width = 0;
    int linbits = 0;

    constexpr Code code(int x, int y) const { return codes[x * width + y]; }
    constexpr int max_value() const { return width - 1 + (1 << linbits) - 1; }
};

// Table 0 codes a region of zeros in no bits. The numbers 4 and 14 are not in use.
// clang-format off
inline constexpr std::array<HuffTable, 32> pair_tables = {{
    {},                {codes_1, 2},      {codes_2, 3},       {codes_3, 3},
    {},                {codes_5, 4},      {codes_6, 4},       {codes_7, 6},
    {codes_8, 6},      {codes_9, 6},      {codes_10, 8},      {codes_11, 8},
    {codes_12, 8},     {codes_13, 16},    {},                 {codes_15, 16},
    {codes_16, 16, 1}, {codes_16, 16, 2}, {codes_16, 16, 3},  {codes_16, 16, 4},
    {codes_16, 16, 6}, {codes_16, 16, 8}, {codes_16, 16, 10}, {codes_16, 16, 13},
    {codes_24, 16, 4}, {codes_24, 16, 5}, {codes_24, 16, 6},  {codes_24, 16, 7},
    {codes_24, 16, 8}, {codes_24, 16, 9}, {codes_24, 16, 11}, {codes_24, 16, 13},
}};
// clang-format on

inline constexpr std::array<std::span<const Code>, 2> quadruple_tables = {codes_a, codes_b};

constexpr int max_magnitude = pair_tables.back().max_value();

} // namespace mp3enc

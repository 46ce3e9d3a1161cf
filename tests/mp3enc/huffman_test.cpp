/*
 * Checks the Huffman code tables, the choice among them and the division of a granule into pairs,
 * quadruples and zeros. The tables are tested first as codes in themselves. The choice is then
 * compared with a plain count of bits, and the division with layouts worked out by hand.
 */
#include "mp3enc/huffman_coder.h"
#include "mp3enc/huffman_tables.h"
#include "mp3enc/table_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace mp3enc {
namespace {

using Values = std::vector<std::int16_t>;

// Lines beyond the given values stay zero, so a short list describes a whole granule.
HuffmanLayout lay_out(const Values& values)
{
    Magnitudes ix = {};
    std::ranges::copy(values, ix.begin());
    return HuffmanCoder(bands_22050).count_granule_bits(ix);
}

// A wrong word or length leaves a gap in the code, or makes one word the start of another.
TEST(Huffman, EveryTableIsACompletePrefixCode)
{
    std::vector<std::span<const Code>> tables(quadruple_tables.begin(), quadruple_tables.end());
    for (const HuffTable& table : pair_tables) {
        if (!table.codes.empty())
            tables.push_back(table.codes);
    }

    constexpr int longest = 19;
    // Shifted to a common length, a code marks the start of the range of 19-bit strings that begin
    // with it. One of length 1 covers 1 << 18 of them, half of the whole. Sorted, the ranges must
    // follow each other without gap or overlap up to 1 << 19.
    const auto left_aligned = [](Code code) { return code.word << (longest - code.length); };
    for (const auto table : tables) {
        std::vector codes(table.begin(), table.end());
        std::ranges::sort(codes, {}, left_aligned);
        int next = 0;
        for (const Code code : codes) {
            ASSERT_EQ(left_aligned(code), next);
            next += 1 << (longest - code.length);
        }
        EXPECT_EQ(next, 1 << longest);
    }
}

// A value of 15 or more is coded as 15, with the rest in linbits, and each value other than zero
// takes a sign bit. With 13 linbits the greatest value is 15 + 8191 = 8206.
int plain_cost(const Values& values, int number)
{
    const HuffTable& table = pair_tables[number];
    int bits = 0;
    for (std::size_t i = 0; i < values.size(); i += 2)
        bits += table.code(std::min<int>(values[i], 15), std::min<int>(values[i + 1], 15)).length;
    for (const int value : values)
        bits += (value > 0 ? 1 : 0) + (value >= 15 ? table.linbits : 0);
    return bits;
}

TEST(Huffman, TheFirstOfTheCheapestTablesIsChosen)
{
    // The order within each list matters: among tables of equal cost, the minimum is the first one
    // listed.
    const struct {
        std::int16_t largest;
        std::vector<int> tables;
    } cases[] = {{1, {1}},           {2, {2, 3}},       {3, {5, 6}},       {4, {7, 8, 9}},
                 {5, {7, 8, 9}},     {6, {10, 11, 12}}, {7, {10, 11, 12}}, {8, {13, 16, 15}},
                 {15, {13, 16, 15}}, {16, {16, 24}},    {17, {17, 24}},    {30, {19, 24}},
                 {31, {20, 25}},     {2063, {23, 31}},  {8206, {23, 31}}};
    std::mt19937 random;
    for (const auto& [largest, tables] : cases) {
        for (int trial = 1; trial <= 40; ++trial) {
            // The mean falls from 40 in the first trial to 1/40 in the last, so both dense and
            // sparse values are tried.
            std::geometric_distribution spread(trial / 41.0);
            // The first value keeps the maximum, so that the list of candidate tables applies in
            // every trial.
            Values values(8, largest);
            for (std::int16_t& value : std::span(values).subspan(1))
                value = static_cast<std::int16_t>(std::min<int>(spread(random), largest));

            const int best =
                std::ranges::min(tables, {}, [&](int table) { return plain_cost(values, table); });
            const TableChoice choice = choose_table(values);
            ASSERT_EQ(choice.table, best) << largest;
            ASSERT_EQ(choice.bits, plain_cost(values, best)) << largest;
        }
    }
}

TEST(Huffman, QuadruplesTakeTheSmallValuesBelowTheZeros)
{
    const struct {
        Values values;
        int big_values;
        int count1;
        int count1table_select;
    } cases[] = {
        {{}, 0, 0, 0},
        {{1}, 2, 2, 0},
        {{0, 0, 0, 0, 0, 0, 1}, 0, 8, 0},
        {{5, 0, 1, 0, 1, 1}, 2, 6, 1},
        {{5, 0, 0, 0, 0, 1}, 2, 6, 0}, // four bits in either table
        {{5, 0, 2, 0, 1, 1}, 6, 6, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.values));
        const HuffmanLayout layout = lay_out(expected.values);
        EXPECT_EQ(layout.big_values, expected.big_values);
        EXPECT_EQ(layout.count1, expected.count1);
        EXPECT_EQ(layout.count1table_select, expected.count1table_select);
    }
}

TEST(Huffman, TheRegionsGrowWithThePairs)
{
    const int cases[][3] = {{2, 0, 0}, {30, 0, 1}, {100, 3, 4}, {576, 6, 7}};
    for (const auto& [big_values, region0_count, region1_count] : cases) {
        // A 2 is too large for a quadruple, so all these lines are coded as pairs. The counts are
        // one less than the number of bands: {30, 0, 1} means one band, then two.
        const HuffmanLayout layout = lay_out(Values(big_values, 2));
        EXPECT_EQ(layout.region0_count, region0_count) << big_values;
        EXPECT_EQ(layout.region1_count, region1_count) << big_values;
    }
}

} // namespace
} // namespace mp3enc

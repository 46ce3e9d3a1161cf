/*
 * Splits the quantised lines of a granule into pairs, quadruples of 0 and 1 and a tail of zeros,
 * picks tables for them, and counts or writes their code words. count_granule_bits derives the
 * layout from the magnitudes, and write follows the stored layout, so the magnitudes must still be
 * those it was counted for. Both take their limits from region_bounds, which keeps count and
 * output in step. The constructor works out the region split for each number of pairs once.
 */
#include "mp3enc/huffman_coder.h"

#include "mp3enc/huffman_tables.h"
#include "mp3enc/table_choice.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace mp3enc {
namespace {

// The region counts to aim for, by the number of scalefactor bands that the pairs reach into.
constexpr std::array usual_region0 = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2,
                                      3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6};
constexpr std::array usual_region1 = {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3,
                                      4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 7};

int quadruple_index(const Magnitudes& ix, int line)
{
    // The first line is the highest bit, so 1, 0, 1, 1 gives 8 + 2 + 1 = 11. A value above 1 would
    // run into its neighbour's bit.
    return 8 * ix[line] + 4 * ix[line + 1] + 2 * ix[line + 2] + ix[line + 3];
}

// Sets aside the zeros at the top, then as many quadruples below them as hold only 0 and 1.
HuffmanLayout count_quadruples(const Magnitudes& ix)
{
    int line = granule_size;
    while (line > 0 && (ix[line - 2] | ix[line - 1]) == 0)
        line -= 2;

    HuffmanLayout layout;
    layout.count1 = line;
    int bits_a = 0;
    int bits_b = 0;
    int sign_bits = 0;
    while (line >= 4 && (ix[line - 4] | ix[line - 3] | ix[line - 2] | ix[line - 1]) <= 1) {
        line -= 4;
        const int index = quadruple_index(ix, line);
        bits_a += codes_a[index].length;
        bits_b += codes_b[index].length;
        sign_bits += ix[line] + ix[line + 1] + ix[line + 2] + ix[line + 3];
    }
    layout.big_values = line;
    layout.count1table_select = bits_b < bits_a ? 1 : 0;
    // Signs cost the same with either table, so they stay out of the comparison.
    layout.part2_3_length = std::min(bits_a, bits_b) + sign_bits;
    return layout;
}

// A code word with the linbits and the sign bits that follow it: at most 19 + 2 * 14 bits.
class CodedLines {
public:
    explicit CodedLines(Code code)
        : bits_(code.word)
        , count_(code.length)
    {
    }

    void add_linbits(int magnitude, int linbits)
    {
        // With 4 linbits, 20 is coded as 15 and then 5 in four bits. Exactly 15 still needs its
        // linbits, as zeros.
        if (magnitude >= escape_value)
            add(magnitude - escape_value, linbits);
    }

    // A zero has no sign. Both tests are as good as random, so neither is left to a branch.
    void add_sign(const GranuleInfo& granule, int line)
    {
        const int has_sign = granule.ix[line] != 0;
        const int negative = granule.xr[line] < 0;
        // A negative line can be quantised to 0. Without the mask its 1 would be merged into the
        // last bit already there, as the shift is then 0.
        add(negative & has_sign, has_sign);
    }

    void write(BitWriter& writer) const { writer.put_bits(bits_, count_); }

private:
    void add(std::uint64_t bits, int count)
    {
        bits_ = bits_ << count | bits;
        count_ += count;
    }

    std::uint64_t bits_;
    int count_;
};

void write_pairs(const GranuleInfo& granule, const HuffTable& table, int begin, int end,
                 BitWriter& writer)
{
    if (table.codes.empty())
        return;

    for (int first = begin; first < end; first += 2) {
        CodedLines pair(table.code(std::min<int>(granule.ix[first], escape_value),
                                   std::min<int>(granule.ix[first + 1], escape_value)));
        for (int line = first; line < first + 2; ++line) {
            pair.add_linbits(granule.ix[line], table.linbits);
            pair.add_sign(granule, line);
        }
        pair.write(writer);
    }
}

void write_count1(const GranuleInfo& granule, BitWriter& writer)
{
    const std::span<const Code> codes = quadruple_tables[granule.layout.count1table_select];
    for (int first = granule.layout.big_values; first < granule.layout.count1; first += 4) {
        CodedLines quadruple(codes[quadruple_index(granule.ix, first)]);
        for (int line = first; line < first + 4; ++line)
            quadruple.add_sign(granule, line);
        quadruple.write(writer);
    }
}

} // namespace

HuffmanCoder::HuffmanCoder(const ScalefactorBands& bands)
    : bands_(bands)
{
    // Entry 0 keeps its zero counts, which do for no pairs because region_bounds cuts the regions
    // to big_values.
    for (int pairs = 1; pairs <= granule_size / 2; ++pairs)
        region_table_[pairs] = divide(2 * pairs);
}

HuffmanLayout HuffmanCoder::count_granule_bits(const Magnitudes& ix) const
{
    HuffmanLayout layout = count_quadruples(ix);
    const RegionCounts counts = region_table_[layout.big_values / 2];
    layout.region0_count = counts.region0;
    layout.region1_count = counts.region1;

    const auto bounds = region_bounds(layout);
    for (std::size_t region = 0; region < layout.table_select.size(); ++region) {
        const TableChoice choice =
            choose_table({ix.begin() + bounds[region], ix.begin() + bounds[region + 1]});
        layout.table_select[region] = choice.table;
        // The bits of the quadruples are already in the sum.
        layout.part2_3_length += choice.bits;
    }
    return layout;
}

void HuffmanCoder::write(const GranuleInfo& granule, BitWriter& writer) const
{
    const HuffmanLayout& layout = granule.layout;
    [[maybe_unused]] const int start = writer.bit_count();

    const auto bounds = region_bounds(layout);
    for (std::size_t region = 0; region < layout.table_select.size(); ++region) {
        write_pairs(granule, pair_tables[layout.table_select[region]], bounds[region],
                    bounds[region + 1], writer);
    }
    write_count1(granule, writer);

    assert(writer.bit_count() - start == layout.part2_3_length);
}

// Region 0 is settled first because region 1 starts at the band after it. If the bands start at 0,
// 4, 8, 12, 16 and 20, then big_values = 20 reaches 5 bands. The usual counts 0 and 1 both fit,
// and the regions start at 0, 4 and 12.
HuffmanCoder::RegionCounts HuffmanCoder::divide(int big_values) const
{
    // Lowers a count until its region ends within the pairs. If none does, the usual one stands.
    const auto fit = [&](int usual_count, int first_band) {
        for (int count = usual_count; count >= 0; --count) {
            if (bands_[first_band + count + 1] <= big_values)
                return count;
        }
        return usual_count;
    };

    const auto bands_reached = std::ranges::lower_bound(bands_, big_values) - bands_.begin();
    const int region0 = fit(usual_region0[bands_reached], 0);
    return {region0, fit(usual_region1[bands_reached], region0 + 1)};
}

std::array<int, 4> HuffmanCoder::region_bounds(const HuffmanLayout& layout) const
{
    const int region1_band = layout.region0_count + 1;
    const int region2_band = region1_band + layout.region1_count + 1;
    // With a first band of 4 lines, big_values = 2 gives 0, 2, 2, 2: region 0 takes the only pair
    // and the others are empty.
    return {0, std::min(bands_[region1_band], layout.big_values),
            std::min(bands_[region2_band], layout.big_values), layout.big_values};
}

} // namespace mp3enc

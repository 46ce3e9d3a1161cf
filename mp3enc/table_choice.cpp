#include "mp3enc/table_choice.h"

#include "mp3enc/granule.h"
#include "mp3enc/huffman_tables.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace mp3enc {
namespace {

constexpr int max_rivals = 3;
constexpr int row_size = escape_value + 1;

// The costs of a pair in rival tables lie side by side in one word, so that one pass adds them all.
// No pair costs 64 bits, so a whole granule cannot carry from one field into the next.
constexpr int field_bits = 16;
static_assert(granule_size / 2 * 64 < 1 << field_bits);

// Tables that compete for the same values. The earlier one wins a tie.
class Rivals {
public:
    constexpr Rivals(std::initializer_list<int> tables)
    {
        for (const int table : tables) {
            add_costs(pair_tables[table]);
            tables_[count_++] = table;
        }
    }

    constexpr int max_value() const { return pair_tables[tables_[0]].width - 1; }

    // What each table costs, values above 15 counting as 15.
    std::array<TableChoice, max_rivals> costs(std::span<const std::int16_t> magnitudes) const
    {
        std::uint64_t sum = 0;
        for (std::size_t line = 0; line < magnitudes.size(); line += 2) {
            const int x = std::min<int>(magnitudes[line], escape_value);
            const int y = std::min<int>(magnitudes[line + 1], escape_value);
            sum += costs_[x * row_size + y];
        }

        std::array<TableChoice, max_rivals> result;
        for (int rival = 0; rival < max_rivals; ++rival)
            result[rival] = {tables_[rival], static_cast<std::uint16_t>(sum >> rival * field_bits)};
        return result;
    }

    TableChoice cheapest(std::span<const std::int16_t> magnitudes) const
    {
        const auto all = costs(magnitudes);
        return std::ranges::min(std::span(all).first(count_), {}, &TableChoice::bits);
    }

private:
    constexpr void add_costs(const HuffTable& table)
    {
        const auto suffix_bits = [&](int value) {
            return (value != 0 ? 1 : 0) + (value == escape_value ? table.linbits : 0);
        };
        for (int x = 0; x < table.width; ++x) {
            for (int y = 0; y < table.width; ++y) {
                const std::uint64_t bits =
                    table.code(x, y).length + suffix_bits(x) + suffix_bits(y);
                costs_[x * row_size + y] |= bits << count_ * field_bits;
            }
        }
    }

    std::array<int, max_rivals> tables_ = {};
    int count_ = 0;
    std::array<std::uint64_t, row_size* row_size> costs_ = {};
};

constexpr std::array<Rivals, 6> plain_rivals = {
    Rivals{1}, Rivals{2, 3}, Rivals{5, 6}, Rivals{7, 8, 9}, Rivals{10, 11, 12}, Rivals{13, 16, 15}};

// The first of the two families of tables that differ only in their linbits.
constexpr Rivals escape_rivals = {16, 24};

int max_value(std::span<const std::int16_t> magnitudes)
{
    std::int16_t largest = 0;
    for (const std::int16_t magnitude : magnitudes)
        largest = std::max(largest, magnitude);
    return largest;
}

TableChoice count_escape_bits(std::span<const std::int16_t> magnitudes, int largest)
{
    const auto escapes = static_cast<int>(
        std::ranges::count_if(magnitudes, [](int value) { return value >= escape_value; }));
    const auto widen = [&](TableChoice first) {
        int table = first.table;
        while (pair_tables[table].max_value() < largest)
            ++table;
        const int more_linbits = pair_tables[table].linbits - pair_tables[first.table].linbits;
        return TableChoice{table, first.bits + escapes * more_linbits};
    };

    const auto firsts = escape_rivals.costs(magnitudes);
    return std::ranges::min(widen(firsts[0]), widen(firsts[1]), {}, &TableChoice::bits);
}

} // namespace

TableChoice choose_table(std::span<const std::int16_t> magnitudes)
{
    const int largest = max_value(magnitudes);
    assert(largest <= max_magnitude);
    if (largest == 0)
        return {};

    for (const Rivals& rivals : plain_rivals) {
        if (largest <= rivals.max_value())
            return rivals.cheapest(magnitudes);
    }
    return count_escape_bits(magnitudes, largest);
}

} // namespace mp3enc

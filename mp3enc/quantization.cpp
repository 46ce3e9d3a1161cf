#include "mp3enc/quantization.h"

#include "mp3enc/fixed_point.h"
#include "mp3enc/huffman_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace mp3enc {
namespace {

constexpr std::int64_t full_scale = std::int64_t{1} << line_fraction_bits;
constexpr std::int64_t rounding_offset = 6642; // 0.4054 in Q14

// A power times a step is Q46. The largest one that is allowed leaves three bits to spare.
constexpr std::int64_t max_product = max_magnitude * full_scale << q14_bits;
static_assert(fits(max_product, 60));

struct Chord {
    std::int64_t slope;
    std::int64_t intercept;
};

// Chord n joins the values of 256 v^0.75 at 4^n and 4^(n + 1), in Q14.
constexpr std::array<Chord, 16> chords = {{
    {2556326, 1637977},
    {1807595, 4632900},
    {1278163, 13103820},
    {903797, 37063202},
    {639081, 104830566},
    {451898, 296505617},
    {319540, 838644530},
    {225949, 2372044938},
    {159770, 6709156245},
    {112974, 18976359508},
    {79885, 53673249963},
    {56487, 151810876070},
    {39942, 429385999709},
    {28243, 1214487008564},
    {19971, 3435087997676},
    {14121, 9715896068517},
}};

// At the top of its range a chord reaches 256 (4^(n + 1))^0.75 in Q14, which stays below 2^46.
static_assert([] {
    for (std::size_t n = 0; n < chords.size(); ++n) {
        const std::int64_t end = std::int64_t{4} << (2 * n);
        if (!fits(end * chords[n].slope + chords[n].intercept, 46))
            return false;
    }
    return true;
}());

// 2^(|210 - gain| * 3/16) in Q14: a multiplier below the unit gain and a divisor from there on,
// because a multiplier below 1 would have few bits left.
std::int64_t quant_step(int global_gain)
{
    static const auto steps = [] {
        std::array<std::int64_t, max_gain + 1> table = {};
        for (int gain = 0; gain <= max_gain; ++gain) {
            const double exponent = q14_bits + 0.1875 * std::abs(unit_gain - gain);
            table[gain] = static_cast<std::int64_t>(std::exp2(exponent));
        }
        return table;
    }();
    return steps[global_gain];
}

std::int16_t round_magnitude(std::int64_t q14)
{
    return static_cast<std::int16_t>((q14 + rounding_offset) >> q14_bits);
}

} // namespace

std::int64_t pow_three_quarters(std::uint64_t magnitude)
{
    if (magnitude >= full_scale)
        return full_scale;
    const Chord& chord = chords[(std::bit_width(magnitude | 1) - 1) / 2];
    return (static_cast<std::int64_t>(magnitude) * chord.slope + chord.intercept) >> q14_bits;
}

CompressedSpectrum::CompressedSpectrum(const Spectrum& lines)
{
    for (int line = 0; line < granule_size; ++line) {
        xrpow_[line] = pow_three_quarters(std::abs(lines[line]));
        peak_ = std::max(peak_, xrpow_[line]);
    }
}

bool CompressedSpectrum::quantize_lines(int global_gain, Magnitudes& ix) const
{
    const std::int64_t step = quant_step(global_gain);
    if (global_gain >= unit_gain) {
        std::ranges::transform(xrpow_, ix.begin(), [step](std::int64_t power) {
            return round_magnitude(power / step >> (line_fraction_bits - 2 * q14_bits));
        });
        return true;
    }

    if (peak_ > max_product / step)
        return false;
    std::ranges::transform(xrpow_, ix.begin(), [step](std::int64_t power) {
        return round_magnitude(power * step >> line_fraction_bits);
    });
    return true;
}

} // namespace mp3enc

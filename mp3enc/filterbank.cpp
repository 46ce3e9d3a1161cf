#include "mp3enc/filterbank.h"

#include "mp3enc/cosine_transform.h"
#include "mp3enc/fixed_point.h"

#include <algorithm>
#include <cassert>

namespace mp3enc {
namespace {

// Q15 samples times the Q21 window are summed exactly. The window's magnitudes add up to 2.66, so
// these Q36 sums stay below 2^38 together, and the 32-point transform's products below 2^57.
constexpr int sum_fraction_bits = 15 + analysis_window_bits;
constexpr int sum_bits = 38;
static_assert([] {
    std::int64_t worst = 0;
    for (const std::int64_t tap : analysis_window)
        worst += 32768 * std::max(tap, -tap);
    return fits(worst, sum_bits) && fits(worst * subbands << q14_bits, 57);
}());

// Subband samples are cut to Q30, below 2^32, so that two products with the Q30 window fit 63 bits.
constexpr int subband_fraction_bits = 30;
constexpr int subband_bits = sum_bits - sum_fraction_bits + subband_fraction_bits;
constexpr int mdct_window_bits = 30;
static_assert(subband_bits + mdct_window_bits + 1 <= 63);

// The rising half of the sine window. It carries the factor 4/36 that makes the MDCT the partner of
// a decoder's inverse, and the step from the format of the subbands to that of the lines.
constexpr auto mdct_window = [] {
    constexpr double scale = 4.0 / 36 * (1 << (line_fraction_bits - subband_fraction_bits));
    Block<subband_lines> window = {};
    for (int i = 0; i < subband_lines; ++i)
        window[i] = to_fixed(scale * sin_pi(2 * i + 1, 72), mdct_window_bits);
    return window;
}();

// The window lies below 4/9, so the folded values stay below 2^32 like the subband samples. The
// 18-point transform keeps its values below 18 x 18 times that, and their Q14 products below 2^55.
static_assert(std::ranges::all_of(mdct_window, [](std::int64_t value) {
    return 9 * value < std::int64_t{4} << mdct_window_bits;
}));
static_assert(fits(std::int64_t{subband_lines * subband_lines} << (subband_bits + q14_bits), 56));

// The alias-reduction butterflies of ISO/IEC 11172-3, in Q14. Lines stay below 2^36, so a sum of
// two products with them stays below 2^51.
static_assert(line_bits + q14_bits + 1 <= 51);
constexpr std::array alias_cs = {14049, 14446, 15558, 16110, 16310, 16370, 16382, 16383};
constexpr std::array alias_ca = {-8429, -7728, -5134, -2980, -1549, -671, -232, -60};

// One sample of each subband from the 512 samples under the window.
Block<subbands> analysis_subband(std::span<const std::int16_t, analysis_window_size> samples)
{
    constexpr int period = 2 * subbands;
    Block<period> sums;
    for (int phase = 0; phase < period; ++phase) {
        std::int64_t sum = 0;
        for (int age = phase; age < analysis_window_size; age += period)
            sum += std::int64_t{analysis_window[age]} * samples[analysis_window_size - 1 - age];
        sums[phase] = sum;
    }

    // The matrix cos((2k + 1) (i - 16) pi / 64) is even about i = 16 and odd about i = 48.
    Block<subbands> folded;
    folded[0] = sums[16];
    for (int n = 1; n <= 16; ++n)
        folded[n] = sums[16 + n] + sums[16 - n];
    for (int n = 17; n < subbands; ++n)
        folded[n] = sums[16 + n] - sums[80 - n];
    return dct3<subbands>(folded);
}

// Windows 36 samples of a subband and folds them into the 18 whose DCT-IV is their MDCT.
Block<subband_lines> mdct_long(const Block<subband_lines>& previous,
                               const Block<subband_lines>& current)
{
    constexpr int half = subband_lines / 2;
    Block<subband_lines> folded;
    for (int i = 0; i < half; ++i) {
        const int mirror = subband_lines - 1 - i;
        const std::int64_t low = mdct_window[i];
        const std::int64_t high = mdct_window[mirror];
        folded[half + i] = (previous[i] * low - previous[mirror] * high) >> mdct_window_bits;
        folded[half - 1 - i] = -(current[i] * high + current[mirror] * low) >> mdct_window_bits;
    }
    return dct4<subband_lines>(folded);
}

// Works outwards from the first line of a subband, into it and into the subband below.
void reduce_aliasing(Spectrum& lines, int boundary)
{
    for (std::size_t i = 0; i < alias_cs.size(); ++i) {
        const std::int64_t lower = lines[boundary - 1 - i];
        const std::int64_t upper = lines[boundary + i];
        lines[boundary - 1 - i] = (lower * alias_cs[i] + upper * alias_ca[i]) >> q14_bits;
        lines[boundary + i] = (upper * alias_cs[i] - lower * alias_ca[i]) >> q14_bits;
    }
}

} // namespace

Filterbank::Filterbank(int lowpass_band)
    : lowpass_band_(lowpass_band)
{
    assert(lowpass_band < subbands);
}

void Filterbank::analyse(std::span<const std::int16_t, input_size> samples, Spectrum& lines)
{
    std::array<SubbandSamples, subbands> current;
    for (int slot = 0; slot < subband_lines; ++slot) {
        const Block<subbands> sums =
            analysis_subband(samples.subspan(slot * subbands).first<analysis_window_size>());
        for (int band = 0; band < lowpass_band_; ++band)
            current[band][slot] = sums[band] >> (sum_fraction_bits - subband_fraction_bits);
    }

    // Odd subbands come out with their frequencies reversed, which negating odd samples undoes.
    for (int band = 1; band < lowpass_band_; band += 2) {
        for (int slot = 1; slot < subband_lines; slot += 2)
            current[band][slot] = -current[band][slot];
    }

    auto next_line = lines.begin();
    for (int band = 0; band < lowpass_band_; ++band) {
        next_line = std::ranges::copy(mdct_long(previous_[band], current[band]), next_line).out;
        previous_[band] = current[band];
    }
    std::fill(next_line, lines.end(), 0);

    // The first subband left out still takes its share of the last one coded.
    for (int band = 1; band <= lowpass_band_; ++band)
        reduce_aliasing(lines, band * subband_lines);

    assert(std::ranges::all_of(lines, [](std::int64_t line) { return fits(line, line_bits); }));
}

} // namespace mp3enc

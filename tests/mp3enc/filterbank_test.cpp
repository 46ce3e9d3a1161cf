/*
 * Compares the fixed-point filterbank with a slow floating-point model of the same transform. Both
 * take the samples of two granules and give the lines of the second, analyse through the
 * Filterbank and reference_lines straight from the formulas. The difference between them, as a
 * signal-to-noise ratio, is the filterbank's own error.
 */
#include "mp3enc/filterbank.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mp3enc {
namespace {

using std::numbers::pi;
using test::Signal;
using Pcm = std::vector<std::int16_t>;

// The last input_size samples start granule_size after the first ones, so two calls on these
// samples cover two successive granules.
constexpr int two_granules = granule_size + Filterbank::input_size;
constexpr int all_bands = subbands - 1;

// The lines of the second of two granules, with 1 for full scale.
Signal analyse(const Pcm& pcm, int lowpass_band)
{
    Filterbank filterbank(lowpass_band);
    Spectrum lines;
    // These lines are overwritten by the next call. The call is needed for the state it leaves,
    // since each transform spans 36 slots, 18 of them from the granule before.
    filterbank.analyse(std::span(pcm).first<Filterbank::input_size>(), lines);
    filterbank.analyse(std::span(pcm).last<Filterbank::input_size>(), lines);

    Signal result;
    for (const std::int64_t line : lines)
        result.push_back(std::ldexp(line, -line_fraction_bits));
    return result;
}

// The weight of the sample of a given age in a subband.
double subband_filter(int band, int age)
{
    // Without the remainder the cosine would change sign every 64 samples, as (2 * band + 1) * pi
    // is an odd multiple of pi. The window's own values must therefore carry those signs.
    return std::ldexp(analysis_window[age], -analysis_window_bits) *
           std::cos((2 * band + 1) * (age % 64 - 16) * pi / 64);
}

// The same lines by the formulas of ISO/IEC 11172-3, in double precision.
Signal reference_lines(const Pcm& pcm, int lowpass_band)
{
    Signal lines(granule_size);
    for (int band = 0; band < lowpass_band; ++band) {
        for (int slot = 0; slot < 36; ++slot) {
            double sample = 0;
            for (int age = 0; age < 512; ++age)
                sample += subband_filter(band, age) * pcm[32 * slot + 511 - age] / 32768;
            // Odd subbands come out with their frequencies reversed. Changing the sign of every
            // other sample turns them the right way round.
            if (band % 2 == 1 && slot % 2 == 1)
                sample = -sample;
            for (int m = 0; m < 18; ++m) {
                lines[18 * band + m] += 4.0 / 36 * sample * std::sin(pi / 36 * (slot + 0.5)) *
                                        std::cos(pi / 72 * (2 * slot + 19) * (2 * m + 1));
            }
        }
    }

    // Coefficients of the alias reduction. Dividing by hypot(1, c) makes each butterfly a
    // rotation, which keeps the energy of the pair. At the lowpass the upper lines are zero, so
    // each receives a share of its lower partner.
    const double c[] = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
    for (int boundary = 18; boundary < granule_size; boundary += 18) {
        for (int i = 0; i < 8; ++i) {
            const double lower = lines[boundary - 1 - i];
            const double upper = lines[boundary + i];
            lines[boundary - 1 - i] = (lower + upper * c[i]) / std::hypot(1, c[i]);
            lines[boundary + i] = (upper - lower * c[i]) / std::hypot(1, c[i]);
        }
    }
    return lines;
}

// Every 512 samples, full scale with the signs that drive a subband to its greatest value.
Signal worst_case(int band)
{
    Signal signal(two_granules);
    // Within a window that starts at a multiple of 512, sample i has the age 511 - i % 512. With
    // matching signs all the products add up.
    for (int i = 0; i < two_granules; ++i)
        signal[i] = std::copysign(1, subband_filter(band, 511 - i % 512));
    return signal;
}

TEST(Filterbank, ItsOwnErrorIsBelowMinus80Decibels)
{
    const Signal signals[] = {test::noise(1, two_granules),
                              test::noise(0.001, two_granules),
                              test::tones({40.5}, 1, 1152, two_granules),
                              test::tones({287}, 1, 1152, two_granules),
                              worst_case(0),
                              worst_case(15)};
    for (const Signal& signal : signals) {
        const Pcm pcm = test::to_pcm(signal);
        EXPECT_GE(test::signal_to_noise(reference_lines(pcm, all_bands), analyse(pcm, all_bands)),
                  80)
            << "signal " << &signal - signals;
    }
}

TEST(Filterbank, OnlyEightLinesReachBeyondTheLowpass)
{
    const Pcm pcm = test::to_pcm(test::noise(1, two_granules));
    const Signal lines = analyse(pcm, 22);
    EXPECT_GE(test::signal_to_noise(reference_lines(pcm, 22), lines), 80);
    EXPECT_NE(lines[22 * 18 + 7], 0);
    EXPECT_EQ(test::rms(std::span(lines).subspan(22 * 18 + 8)), 0);
}

} // namespace
} // namespace mp3enc

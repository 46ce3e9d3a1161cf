/*
 * Checks the arithmetic of quantization on its own and then the search for a gain. The fixture
 * drives a Quantizer frame by frame, and one test keeps a second Reservoir in step with it to know
 * how many bits each granule may use. Because the quantizer and the frame live on between calls,
 * the tests also show whether earlier sound affects later results.
 */
#include "mp3enc/quantization.h"
#include "mp3enc/quantizer.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mp3enc {
namespace {

// Lines are fixed-point numbers in which 1 << 32 stands for 1.
constexpr std::int64_t full_scale = std::int64_t{1} << 32;

Spectrum noisy_lines(double amplitude, unsigned seed)
{
    Spectrum lines;
    std::ranges::transform(test::noise(amplitude, granule_size, seed), lines.begin(),
                           [](double line) { return std::llround(line * full_scale); });
    return lines;
}

TEST(Quantization, ThePowerLiesJustBelowTheTrueOneAndMeetsItAtPowersOfFour)
{
    for (int eighths = 0; eighths < 32 * 8; ++eighths) {
        // Eight steps to each doubling, from 1 to just below 1 << 32. Every sixteenth step is a
        // power of four.
        const double magnitude = std::floor(std::exp2(eighths / 8.0));
        const auto power = pow_three_quarters(static_cast<std::uint64_t>(magnitude));
        // The power is scaled by 256 and rounded to an integer, and the added 1 makes up for the
        // rounding. For a magnitude of 1 that can give 257 / 256 = 1.0039, just within the limit.
        const double share = static_cast<double>(power + 1) / (256 * std::pow(magnitude, 0.75));
        EXPECT_LE(share, 1.004) << magnitude;
        EXPECT_GE(share, eighths % 16 == 0 ? 0.9999 : 0.955) << magnitude;
    }
    // Full scale gives exactly 1 << 32, and anything louder is held to that value.
    EXPECT_EQ(pow_three_quarters(5 * full_scale), full_scale);
}

TEST(Quantization, EveryGainFollowsTheFormulaUntilNoTableCouldHoldTheResult)
{
    Spectrum lines = noisy_lines(1, 1);
    // One line at full scale makes the largest result equal to the scale itself. It is about 7845
    // at gain 141 and 8933 at gain 140, so 141 is the lowest gain that fits in 8206.
    lines[0] = -full_scale;
    const CompressedSpectrum spectrum(lines);
    for (int gain = 0; gain <= max_gain; ++gain) {
        const double scale = std::exp2((210 - gain) * 3.0 / 16);
        Magnitudes ix;
        ASSERT_EQ(spectrum.quantize_lines(gain, ix), scale <= 8206) << gain;
        for (int line = 0; scale <= 8206 && line < granule_size; ++line) {
            const double power = std::ldexp(pow_three_quarters(std::abs(lines[line])), -32);
            // Adding 0.4054 and rounding down leaves a result at most 0.5 from the middle of its
            // step; 0.001 is left for the arithmetic. The magnitudes have no sign.
            ASSERT_NEAR(ix[line] + 0.5, power * scale + 0.4054, 0.501) << gain;
        }
    }
}

// 32 kbit/s at 22,050 Hz: a frame of 104 bytes brings 728 bits for main data.
class QuantizerTest : public testing::Test {
protected:
    // The reference is to the fixture's own frame, so the next call changes what it shows.
    const GranuleInfo& quantize(const Spectrum& lines)
    {
        frame.bytes = 104;
        frame.granules[0].xr = lines;
        quantizer.quantize_frame(frame);
        return frame.granules[0];
    }

    Parameters parameters = init_params(22050, 1, 32).value();
    HuffmanCoder huffman{bands_22050};
    Quantizer quantizer{parameters, huffman};
    Frame frame{parameters};
};

TEST_F(QuantizerTest, TheGainFollowsAnyJumpInLevelToTheFinestStepThatFits)
{
    // Goes through the same steps as the quantizer's own account, in the same order: begin, read
    // the limit, adjust, end. Both must then ask for the same stuffing in each frame.
    Reservoir account(parameters);
    for (const double amplitude : {0.01, 0.01, 1e-6, 8.0, 0.3, 1e-4, 1.1e-4, 0.5}) {
        SCOPED_TRACE(amplitude);
        account.begin_frame(104);
        const GranuleInfo& granule = quantize(noisy_lines(amplitude, 2));
        EXPECT_LE(granule.layout.part2_3_length, account.granule_bits());

        // The search does not try every gain, so it may end one above the best.
        Magnitudes finer;
        // Two gains lower has to be too expensive, even where the search stopped one above the
        // best.
        ASSERT_TRUE(CompressedSpectrum(granule.xr).quantize_lines(granule.global_gain - 2, finer));
        EXPECT_GT(huffman.count_granule_bits(finer).part2_3_length, account.granule_bits());

        account.adjust(granule.layout.part2_3_length);
        EXPECT_EQ(frame.stuffing_bits, account.end_frame());
    }
}

TEST_F(QuantizerTest, SilenceTakesNoBitsWhateverCameBefore)
{
    // A loud frame first, so that a gain or layout left over from it would show up in the silent
    // one.
    quantize(noisy_lines(0.1, 1));
    const GranuleInfo& granule = quantize({});
    EXPECT_EQ(granule.global_gain, 210);
    EXPECT_EQ(granule.layout.part2_3_length, 0);
    EXPECT_EQ(granule.layout.count1, 0);
}

} // namespace
} // namespace mp3enc

/*
 * Runs tones, steps and constant input through the resampler and checks the sound, the number of
 * samples used and produced, and the clipping. The helper resample feeds a whole signal through
 * one Resampler in blocks, and settled picks the part that is compared. Other tests look at single
 * calls, since the state kept between calls decides how much each one gives.
 */
#include "mp3enc/resampler.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mp3enc {
namespace {

using Pcm = std::vector<std::int16_t>;

// Small output blocks make it stop for want of room as well as for want of input.
test::Signal resample(int from, int to, const Pcm& pcm)
{
    Resampler resampler(from, to);
    test::Signal result;
    Pcm block(500);
    for (std::span rest(pcm); !rest.empty();) {
        const auto [used, produced] = resampler.resample_block(rest, block);
        // Only the samples reported as used may be dropped; the others must be offered again in
        // the next call.
        rest = rest.subspan(used);
        for (const std::int16_t sample : std::span(block).first(produced))
            result.push_back(sample / 32768.0);
    }
    return result;
}

// Leaves out the first 200 samples, where the filter still sees the silence before the signal. The
// signal needs at least 4200 samples.
std::span<const double> settled(const test::Signal& signal)
{
    return std::span(signal).subspan(200, 4000);
}

TEST(Resampler, AToneKeepsItsPitchPhaseAndLevel)
{
    const std::pair<int, int> conversions[] = {{44100, 22050}, {48000, 22050}, {32000, 22050},
                                               {44101, 22050}, {44099, 22050}, {95999, 48000},
                                               {4000, 8000},   {37800, 44100}};
    for (const auto& [from, to] : conversions) {
        const auto output = resample(from, to, test::to_pcm(test::tones({700}, 0.8, from, from)));
        const auto wanted = test::tones({700}, 0.8, to, to);
        // The two are compared without any shift, so a delay in the resampler would count as
        // noise.
        EXPECT_GE(test::signal_to_noise(settled(wanted), settled(output)), 65) << from;
        // The filter holds back the last 16 samples of input. From 44100 to 22050 Hz that makes
        // about 22050 - 8 = 22042 samples.
        EXPECT_NEAR(static_cast<double>(output.size()), to - 16.0 * to / from, 1.5) << from;
    }
}

// The filter looks ahead, so the first call gives fewer samples. A full output leaves input unread.
TEST(Resampler, ACallStopsWhereTheFilterWouldReadPastTheInput)
{
    const struct {
        int from;
        // At half the rate, 1152 samples would give 576, but the look-ahead of 16 costs the first
        // call 8 of them. The second call fills the output and leaves two samples unread.
        std::vector<Resampler::Progress> calls;
    } cases[] = {
        {44100, {{1152, 568}, {1150, 576}, {1152, 575}}},
        {48000, {{1152, 522}, {1152, 530}, {1152, 529}}},
    };
    for (const auto& [from, calls] : cases) {
        Resampler resampler(from, 22050);
        const Pcm input(1152, 1000);
        Pcm output(576);
        for (const auto& [used, produced] : calls) {
            const Resampler::Progress progress = resampler.resample_block(input, output);
            EXPECT_EQ(progress.used, used) << from;
            EXPECT_EQ(progress.produced, produced) << from;
        }
    }
}

TEST(Resampler, WhatTheLowerRateCannotHoldIsRemoved)
{
    // A tone of 16000 Hz lies above 11025 Hz, half the output rate. Unfiltered, it would come back
    // as one of 6050 Hz.
    for (const int from : {44100, 48000}) {
        const auto output =
            resample(from, 22050, test::to_pcm(test::tones({16000}, 1, from, from)));
        EXPECT_LT(test::rms(settled(output)), 0.001);
    }
}

TEST(Resampler, AnOvershootIsClippedAndDoesNotWrap)
{
    Pcm step(400, -32768);
    std::fill(step.begin() + 200, step.end(), 32767);
    const test::Signal output = resample(44100, 22050, step);
    const auto is_high = [](double sample) { return sample > 0; };
    // Read from the end, all positive samples must come before the others. An overshoot that
    // wrapped round would put the wrong sign in the middle of one side.
    EXPECT_TRUE(std::is_partitioned(output.rbegin(), output.rend(), is_high));
    EXPECT_EQ(std::ranges::min(output), -1);
    EXPECT_EQ(std::ranges::max(output), 32767 / 32768.0);
}

TEST(Resampler, NearlyEqualRatesNeedNone)
{
    // The limit lies between 4 and 9 Hz in 44100, about 0.01 and 0.02 per cent, and applies in
    // both directions.
    EXPECT_FALSE(Resampler::is_needed(44104, 44100));
    EXPECT_FALSE(Resampler::is_needed(44096, 44100));
    EXPECT_TRUE(Resampler::is_needed(44109, 44100));
    EXPECT_TRUE(Resampler::is_needed(44091, 44100));
}

} // namespace
} // namespace mp3enc

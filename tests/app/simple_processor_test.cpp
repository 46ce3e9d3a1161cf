/*
 * Checks the mixing of PCM blocks down to 16-bit mono under a fractional gain, and the comparison
 * of the fractions used for gains and peaks. Input is built in a chosen width or from raw bytes,
 * goes through SimpleProcessor::process and comes back as plain numbers through samples_of. The
 * expected results are either written out or worked out again in 64-bit integers. A processor
 * keeps its gain and its peak from one block to the next, so a new one is made for each case, and
 * a gain is set before the first block.
 */
#include "app/fraction.h"
#include "app/simple_processor.h"
#include "base/byte_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

// The buffer must hold 16-bit little-endian samples, as the processor's output does, in an even
// number of bytes.
Samples samples_of(const audio::PCMData& pcm)
{
    Samples samples;
    for (int at = 0; at < pcm.data.size(); at += 2)
        samples.push_back(liba::load_little_endian<std::int16_t>(pcm.data.data() + at));
    return samples;
}

// The samples at the top of wider ones, whose lower bits are all set: narrowing must drop them, and
// rounding them away would carry into the sample.
audio::PCMData in_width(const Samples& samples, int channels, int bits)
{
    // Two bytes hold the sample itself, so 24 bits leave one byte below it and 32 bits leave two.
    // In 24 bits the sample 5 becomes FF 05 00.
    const int low_bytes = bits / 8 - 2;
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t sample : samples) {
        bytes.insert(bytes.end(), low_bytes, 0xFF);
        bytes.push_back(static_cast<std::uint8_t>(sample));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return {liba::SharedBuffer(static_cast<int>(bytes.size()), bytes.data()), channels, bits, 8000};
}

TEST(FractionTest, ComparesAsTheQuotientsDo)
{
    // Neighbouring quotients of these differ by 2^-62 at least, which a long double resolves.
    const int values[] = {INT_MIN, INT_MIN + 1, -4, -3, -1, 0, 1, 3, 4, INT_MAX - 1, INT_MAX};
    std::vector<Fraction> fractions;
    for (const int numerator : values) {
        for (const int denominator : values)
            fractions.push_back({numerator, denominator});
    }
    // A zero denominator gives an infinity with the numerator's sign. 0/0 is taken as 0, since
    // zero times infinity would be a NaN.
    const auto quotient = [](Fraction f) -> long double {
        if (f.denominator == 0)
            return f.numerator == 0 ? 0 : f.numerator * HUGE_VALL;
        return static_cast<long double>(f.numerator) / f.denominator;
    };

    for (const Fraction a : fractions) {
        for (const Fraction b : fractions) {
            // Of two fractions over zero neither is greater: 1/0 against -1/0 must be false,
            // although the quotients are plus and minus infinity.
            const bool comparable = a.denominator != 0 || b.denominator != 0;
            ASSERT_EQ(fraction_greater(a, b), comparable && quotient(a) > quotient(b))
                << a.numerator << '/' << a.denominator << " > " << b.numerator << '/'
                << b.denominator;
        }
    }
}

TEST(SimpleProcessorTest, MixesAmplifiesAndKeepsThePeakBeforeTheGainInEveryWidth)
{
    // An empty gain leaves the mean as it is, cut towards zero: the sums 3 and -3 over two
    // channels give 1 and -1. A peak is a frame's sum over the full scale of its sign, times the
    // channels: 601 over 3 * 32767 = 98301. The two scales differ, so 16384 over 32767 beats
    // -16384 over -32768.
    const struct {
        int channels;
        Samples input;
        Fraction gain;
        Samples output;
        Fraction peak;
    } cases[] = {
        {2, {0, 0, 5, -5}, {}, {0, 0}, {0, 0}},
        {2, {-32768, -32768, 1, 2, -1, -2}, {}, {-32768, 1, -1}, {-65536, -65536}},
        {3, {300, 200, 101}, {}, {200}, {601, 98301}},
        {6, {1000, 2000, 3000, -4000, 5000, -1000}, {}, {1000}, {6000, 196602}},
        {1, {12288, -100}, {98301, 49152}, {24575, -199}, {12288, 32767}},
        {1, {16000, -16384}, {-98304, -65536}, {24000, -24576}, {-16384, -32768}},
        {1, {-16384, 16384}, {}, {-16384, 16384}, {16384, 32767}},
        {1, {30000, -30000}, {INT_MAX, 1}, {32767, -32768}, {30000, 32767}},
        {2, {32767, 32767, 0, -1}, {}, {32767, 0}, {65534, 65534}},
    };
    for (const int bits : {16, 24, 32}) {
        for (const auto& c : cases) {
            SimpleProcessor processor;
            processor.set_gain(c.gain);
            const audio::PCMData mix = processor.process(in_width(c.input, c.channels, bits));
            EXPECT_EQ(samples_of(mix), c.output) << bits << " bits, case " << &c - cases;
            EXPECT_EQ(mix.channels, 1);
            EXPECT_EQ(mix.bits_per_sample, 16);
            EXPECT_EQ(mix.sample_rate, 8000);

            // A silent block must not lower the peak that an earlier block has set. Nor does the
            // gain show in it: 30000 stays 30000 where the output was held at 32767.
            processor.process(audio::make_pcm(Samples{0}, 1, 8000));
            EXPECT_EQ(processor.peak(), c.peak) << bits << " bits, case " << &c - cases;
        }
    }
}

TEST(SimpleProcessorTest, TruncatesAsIntegerDivisionDoesForAnyGain)
{
    // A rounding would show at whole quotients and at those just beside a whole number.
    const Fraction gains[] = {{3, 4},
                              {1, 3},
                              {7, -11},
                              {INT_MAX, 1},
                              {INT_MIN, 1},
                              {INT_MAX, 3},
                              {-INT_MAX, INT_MAX},
                              {INT_MAX - 1, INT_MAX},
                              {INT_MAX, INT_MAX - 1},
                              {INT_MIN, INT_MAX},
                              {65535, 65536}};
    for (const int channels : {1, 2}) {
        // Every sum that the channels can make.
        Samples input;
        // The counter is an int because a 16-bit one could not pass SHRT_MAX, and the loop would
        // not end.
        for (int value = SHRT_MIN; value <= SHRT_MAX; ++value) {
            input.push_back(static_cast<std::int16_t>(value));
            if (channels == 2)
                input.push_back(static_cast<std::int16_t>(std::min(value + 1, SHRT_MAX)));
        }
        for (const Fraction gain : gains) {
            SimpleProcessor processor;
            processor.set_gain(gain);
            const Samples mix =
                samples_of(processor.process(audio::make_pcm(input, channels, 8000)));
            for (std::size_t frame = 0; frame < mix.size(); ++frame) {
                std::int64_t sum = 0;
                for (int channel = 0; channel < channels; ++channel)
                    sum += input[frame * channels + channel];
                // A single division at the end truncates only once. The braces widen the
                // denominator first, as INT_MAX * 2 does not fit an int. At a gain of 3/4 over two
                // channels the sum 3 gives 9 / 8, so 1, and -3 gives -1.
                const std::int64_t quotient =
                    sum * gain.numerator / (std::int64_t{gain.denominator} * channels);
                ASSERT_EQ(mix[frame], std::clamp<std::int64_t>(quotient, SHRT_MIN, SHRT_MAX))
                    << channels << " channels, " << gain.numerator << '/' << gain.denominator
                    << ", sum " << sum;
            }
        }
    }
}

TEST(SimpleProcessorTest, WidensEightBits)
{
    // Eight-bit samples are unsigned with silence at 128: 255 becomes 127 * 256 = 32512, and 0
    // becomes -128 * 256 = -32768.
    const std::uint8_t bytes[] = {255, 255, 0, 0, 128, 128};
    SimpleProcessor processor;
    const audio::PCMData mix =
        processor.process({liba::SharedBuffer(sizeof bytes, bytes), 2, 8, 8000});
    EXPECT_EQ(samples_of(mix), (Samples{32512, -32768, 0}));
    EXPECT_EQ(mix.bits_per_sample, 16);
    // The negative frame is the loudest: it reaches the whole of -65536, while the frame of 255s
    // reaches 65024 of 65534.
    EXPECT_EQ(processor.peak(), (Fraction{-65536, -65536}));
}

} // namespace

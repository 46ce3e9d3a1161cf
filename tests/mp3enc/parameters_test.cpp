/*
 * Checks which settings create derives from a sample rate, a number of channels and a bit rate,
 * and which requests it turns down. The tables pair each request with the expected settings, and
 * no sound is encoded.
 */
#include "mp3enc/encoder.h"

#include <gtest/gtest.h>

#include <limits>

namespace mp3enc {
namespace {

struct Request {
    int sample_rate;
    int channels;
    int kbps;
};

std::ostream& operator<<(std::ostream& out, const Request& request)
{
    return out << request.sample_rate << " Hz x " << request.channels << ", " << request.kbps;
}

// The result is null when the request cannot be coded, so it must be tested before it is used.
std::unique_ptr<Settings> create_for(const Request& request)
{
    return create(request.sample_rate, request.channels, request.kbps);
}

TEST(Parameters, TheOutputRateAndTheLowpassSuitTheBitRate)
{
    const struct {
        Request request;
        int out_sample_rate;
        int frame_size;
        int lowpass_hz;
        int lowpass_band;
    } cases[] = {
        {{44100, 1, 32}, 22050, 576, 7816, 22},
        {{48000, 1, 32}, 22050, 576, 7816, 22},
        {{32000, 1, 32}, 22050, 576, 7816, 22},
        {{44100, 1, 64}, 44100, 1152, 13673, 20},
        {{45000, 1, 64}, 44100, 1152, 13673, 20}, // within 3 % of the rate below
        {{44100, 2, 64}, 22050, 576, 8833, 25},
        {{8000, 1, 32}, 8000, 576, 4000, 31},
        {{8000, 1, 8}, 8000, 576, 2822, 22},
        {{1, 1, 32}, 8000, 576, 4000, 31},
        {{96000, 1, 64}, 48000, 1152, 13566, 18},
        {{std::numeric_limits<int>::max(), 1, 64}, 48000, 1152, 13566, 18},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.request);
        const auto encoder = create_for(expected.request);
        ASSERT_TRUE(encoder);
        EXPECT_EQ(encoder->out_sample_rate, expected.out_sample_rate);
        EXPECT_EQ(frame_size(encoder.get()), expected.frame_size);
        EXPECT_EQ(encoder->lowpass_hz, expected.lowpass_hz);
        EXPECT_EQ(encoder->lowpass_band, expected.lowpass_band);
    }
}

TEST(Parameters, WithoutABitRateTheCompressionIsAboutElevenfold)
{
    // At 16 bits a sample, 44100 Hz stereo is 1411.2 kbit/s, and 1411.2 / 11.025 = 128. For 8000
    // Hz mono the same division gives 11.6, and the rate becomes 8.
    EXPECT_EQ(create(44100, 2, 0)->bitrate_kbps, 128);
    EXPECT_EQ(create(22050, 1, 0)->bitrate_kbps, 32);
    EXPECT_EQ(create(8000, 1, 0)->bitrate_kbps, 8);
    // The ratio counts the samples after resampling: 22050 * 16 / 32000 = 11.025. With the input
    // rate it would be twice that.
    EXPECT_NEAR(create(44100, 1, 32)->compression_ratio, 11.025, 1e-6);
    EXPECT_NEAR(create(44100, 2, 64)->compression_ratio, 11.025, 1e-6);
}

TEST(Parameters, WhatCannotBeCodedMakesNoEncoder)
{
    // A bit rate has to exist for the output rate as well. At 8000 Hz the highest is 160 kbit/s,
    // and 144 kbit/s belongs to the lower sample rates, not to 44100 Hz.
    const Request requests[] = {
        {0, 1, 32},     {-44100, 1, 32}, {44100, 0, 32},
        {44100, 3, 32}, {44100, 1, -32}, {44100, 1, 65},
        {8000, 1, 320}, {44100, 1, 144}, {44100, 2, std::numeric_limits<int>::max()},
    };
    for (const Request& request : requests)
        EXPECT_FALSE(create_for(request)) << request;
}

} // namespace
} // namespace mp3enc

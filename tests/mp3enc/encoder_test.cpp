/*
 * Encodes synthetic signals and checks the result in two ways: decoded again, for validity, timing
 * and level, and byte by byte, for headers, padding and output limits. Most tests of the sound go
 * through round_trip, which encodes a whole signal and decodes the stream. The tests of buffering
 * and errors call create, encode and flush themselves, in that order, because they depend on what
 * each call returns.
 */
#include "mp3enc/encoder.h"
#include "tests/support/mp3_stream.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

namespace mp3enc {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Signal;

struct Format {
    int sample_rate;
    int kbps;
};

// One for each output rate, with the bits to keep it in mono. Stereo takes twice as many.
constexpr Format every_rate[] = {{8000, 32},  {11025, 32}, {12000, 32}, {16000, 32}, {22050, 32},
                                 {24000, 32}, {32000, 64}, {44100, 64}, {48000, 64}};

Signal chord(int sample_rate, int length)
{
    return test::tones({523, 659, 784}, 0.25, sample_rate, length);
}

// An empty right channel makes the stream mono.
Bytes encode_all(Format format, const Signal& left, const Signal& right = {})
{
    return test::encode_mp3(format.sample_rate, format.kbps, test::to_pcm(left),
                            test::to_pcm(right));
}

test::DecodedMp3 round_trip(Format format, const Signal& left, const Signal& right = {})
{
    return test::decode_mp3(encode_all(format, left, right));
}

// The span points into the decoded signal, which must therefore be a named object that outlives
// it.
std::span<const double> without_delay(const Signal& decoded)
{
    return std::span(decoded).subspan(test::mp3_delay);
}

// Signals that strain different parts of the encoder: no sound at all, less than one frame's worth
// of change, the largest and smallest amplitudes, and sudden jumps. The block size is that of one
// frame, so "one block" is the shortest input here.
std::map<std::string, Signal> hard_signals(int block_size)
{
    constexpr int length = 8 * max_frame_size;
    Signal square(length);
    Signal impulses(length);
    for (int i = 0; i < length; ++i) {
        // Each level lasts 25 samples, so the wave repeats every 50.
        square[i] = i / 25 % 2 == 0 ? 1 : -1;
        impulses[i] = i % 1500 == 0 ? 1 : 0;
    }
    return {{"silence", Signal(length)},
            {"one block", test::noise(1, block_size)},
            {"noise", test::noise(1, length)},
            {"faint noise", test::noise(1.0 / 32768, length)},
            {"square wave", square},
            {"lowest sample", Signal(length, -1)},
            {"impulses", impulses}};
}

void expect_valid_streams(Format format, int channels)
{
    const int block_size = frame_size(create(format.sample_rate, channels, format.kbps).get());
    for (const auto& [name, left] : hard_signals(block_size)) {
        SCOPED_TRACE(testing::Message() << name << ", " << format.sample_rate << " Hz, "
                                        << format.kbps << " kbit/s, channels: " << channels);
        // The right channel is the left one reversed in time, which makes the two differ for
        // signals that are not symmetrical.
        const Signal right = channels == 2 ? Signal(left.rbegin(), left.rend()) : Signal();
        const test::DecodedMp3 decoded = round_trip(format, left, right);
        EXPECT_EQ(decoded.errors, 0);
        EXPECT_EQ(decoded.sample_rate, format.sample_rate);
        EXPECT_EQ(decoded.bitrate_kbps, format.kbps);
        EXPECT_EQ(decoded.channels, channels);
        EXPECT_GE(decoded.left.size(), left.size() + 1728);
    }
}

TEST(Encoder, EveryRateGivesAValidStreamOfAnySignal)
{
    for (const auto [sample_rate, kbps] : every_rate) {
        expect_valid_streams({sample_rate, kbps}, 1);
        expect_valid_streams({sample_rate, 2 * kbps}, 2);
    }
}

TEST(Encoder, TheSmallestAndTheLargestFramesAreValid)
{
    // A frame of 576 samples at 8000 Hz lasts 72 ms, which is 72 bytes at 8 kbit/s and 1440 at 160
    // kbit/s. One of 1152 samples at 32000 Hz lasts 36 ms, which is again 1440 bytes at 320
    // kbit/s.
    for (const Format format : {Format{8000, 8}, {8000, 160}, {32000, 320}, {44100, 256}}) {
        expect_valid_streams(format, 1);
        expect_valid_streams(format, 2);
    }
}

TEST(Encoder, AChordComesBackOnTimeAtItsLevel)
{
    for (const Format format : every_rate) {
        SCOPED_TRACE(format.sample_rate);
        const Signal input = chord(format.sample_rate, format.sample_rate);
        const Signal output = round_trip(format, input).left;
        // The decoded signal runs on past the input, so it is cut to the same length before the
        // levels are compared.
        const auto heard = without_delay(output).first(input.size());

        // A sample early or late would leave 21 dB at best.
        EXPECT_GE(test::signal_to_noise(input, heard), 28);
        // The output may be 0.10 to 0.40 dB quieter than the input; -0.25 dB is a factor of about
        // 0.97.
        EXPECT_NEAR(20 * std::log10(test::rms(heard) / test::rms(input)), -0.25, 0.15);
    }
}

TEST(Encoder, JointStereoKeepsTheChannelsApart)
{
    for (const Format format : {Format{22050, 64}, {44100, 128}}) {
        // The two tones have different pitches and levels, so sound that leaks from one channel
        // into the other counts as noise in both comparisons.
        const Signal left = test::tones({440}, 0.4, format.sample_rate, 20000);
        const Signal right = test::tones({1230}, 0.3, format.sample_rate, 20000);
        const test::DecodedMp3 decoded = round_trip(format, left, right);
        EXPECT_GE(test::signal_to_noise(left, without_delay(decoded.left)), 27);
        EXPECT_GE(test::signal_to_noise(right, without_delay(decoded.right)), 27);
    }
}

TEST(Encoder, ResampledSoundIsKeptToItsEnd)
{
    const Format formats[] = {{44100, 32}, {48000, 32}, {96000, 32}, {96000, 64}, {44101, 32},
                              {44099, 32}, {95999, 64}, {6000, 32},  {37800, 64}};
    for (const Format format : formats) {
        SCOPED_TRACE(testing::Message() << format.sample_rate << " Hz, " << format.kbps);
        const test::DecodedMp3 decoded =
            round_trip(format, chord(format.sample_rate, format.sample_rate / 2));
        // The tones are given in hertz, so the same chord can be made afresh at the output rate.
        // From 44100 to 22050 Hz, 22050 samples go in and 11025 are compared.
        const Signal wanted = chord(decoded.sample_rate, decoded.sample_rate / 2);
        EXPECT_EQ(decoded.errors, 0);

        EXPECT_GE(test::signal_to_noise(wanted, without_delay(decoded.left)), 27);
    }
}

TEST(Encoder, PaddingKeepsTheBitRateExact)
{
    // A frame should take 72 * 32000 / 22050 = 104.49 bytes, so some frames get one byte more. The
    // 15 frames add up to 1567 bytes, which is 15 * 104.49 = 1567.35 rounded down.
    const Bytes stream = encode_all({22050, 32}, chord(22050, 12 * 576));
    EXPECT_EQ(
        test::decode_mp3(stream).frame_bytes,
        (std::vector{104, 105, 104, 105, 104, 105, 104, 105, 104, 105, 104, 105, 104, 105, 104}));

    // 49 frames at 44.1 kHz last exactly 1.28 s.
    const auto sizes = round_trip({44100, 64}, Signal(50 * 1152)).frame_bytes;
    EXPECT_EQ(sizes.size(), 52U);
    // The exact size is 144 * 64000 / 44100 = 208.98 bytes, and the first frame gets it rounded
    // down. The sum below leaves that frame out and takes the 49 after it, which must come to
    // 10240 bytes.
    EXPECT_EQ(sizes[0], 208);
    EXPECT_EQ(std::accumulate(&sizes[1], &sizes[50], 0), 64 * 1280 / 8);
}

// The byte after the four of the header begins main_data_begin, which is 0 as no earlier frame has
// lent any space. In the silent stream 9 bits of it and 5 private bits come before scfsi, so its
// four ones are split between 0x03 and 0xC0. After 12 bits of length and 9 of big_values, the gain
// 210, or 11010010, gives the last bit of 0x01 and the first seven of 0xA4.
TEST(Encoder, AStreamBeginsWithItsHeaderAndAnEmptyReservoir)
{
    const auto start = [](const Bytes& stream, int count) {
        return Bytes(stream.begin(), stream.begin() + count);
    };
    const Signal sound = chord(22050, 1152);
    EXPECT_EQ(start(encode_all({22050, 32}, sound), 5), (Bytes{0xFF, 0xF3, 0x40, 0xC4, 0}));
    // Both channels carry the same sound, and 0x64 marks joint stereo with mid/side coding on. The
    // mono streams have 0xC4 there.
    EXPECT_EQ(start(encode_all({8000, 32}, sound, sound), 5), (Bytes{0xFF, 0xE3, 0x48, 0x64, 0}));

    // Silence: scfsi 1111, no bits, no pairs, and the global gain 210.
    EXPECT_EQ(start(encode_all({44100, 64}, Signal(1152)), 10),
              (Bytes{0xFF, 0xFB, 0x50, 0xC4, 0x00, 0x03, 0xC0, 0x00, 0x01, 0xA4}));
}

TEST(Encoder, TheSizeOfTheBlocksDoesNotChangeTheStream)
{
    const auto pcm = test::to_pcm(test::noise(0.5, 7000));
    for (const Format format : {Format{44100, 64}, {44100, 32}}) {
        // Each size divides 7000, so the last block ends exactly where the samples do and encode
        // never reads beyond them.
        for (const int block_size : {1, 1000, 7000}) {
            const auto encoder = create(format.sample_rate, 1, format.kbps);
            Bytes stream(10000);
            int size = 0;
            // An output size of 0 sets no limit, so the stream must have room of its own: 7000
            // samples at 64 kbit/s take about 1270 bytes, plus what flush adds.
            for (std::size_t start = 0; start < pcm.size(); start += block_size)
                size += encode(encoder.get(), &pcm[start], nullptr, block_size, &stream[size], 0);
            stream.resize(size + flush(encoder.get(), &stream[size], 0));
            EXPECT_EQ(stream, test::encode_mp3(format.sample_rate, format.kbps, pcm)) << block_size;
        }
    }
}

TEST(Encoder, TheSecondBlockBringsTheFirstBytes)
{
    const auto pcm = test::to_pcm(chord(22050, 576));
    const auto encoder = create(22050, 1, 32);
    Bytes out(2500);
    EXPECT_EQ(encode(encoder.get(), pcm.data(), nullptr, 576, out.data(), 2500), 0);
    // A call without samples is allowed and gives nothing, so it does not count as the second
    // block.
    EXPECT_EQ(encode(encoder.get(), nullptr, nullptr, 0, out.data(), 2500), 0);
    EXPECT_GT(encode(encoder.get(), pcm.data(), nullptr, 576, out.data(), 2500), 0);
}

// Some of these sizes are used up exactly by a frame, with more frames to come.
TEST(Encoder, NoOutputAreaIsOverrun)
{
    const auto pcm = test::to_pcm(test::noise(0.5, 576));
    const int needed = static_cast<int>(test::encode_mp3(8000, 8, pcm).size());
    for (int size = 1; size <= needed; ++size) {
        const auto encoder = create(8000, 1, 8);
        Bytes out(needed, 0xEE);
        // One block gives no bytes yet, so the whole stream has to fit in what flush is given.
        ASSERT_EQ(encode(encoder.get(), pcm.data(), nullptr, 576, out.data(), size), 0);
        ASSERT_EQ(flush(encoder.get(), out.data(), size), size < needed ? output_too_small : size);
        // Bytes from the given size onwards must still hold the filler 0xEE. At the full size
        // there are none left to count.
        ASSERT_EQ(std::count(out.begin() + size, out.end(), 0xEE), needed - size);
    }
}

TEST(Encoder, AStreamThatLostAFrameStaysFailed)
{
    const auto pcm = test::to_pcm(chord(22050, 1152));
    const auto encoder = create(22050, 1, 32);
    Bytes out(2500);
    // Ten bytes cannot hold a frame of 104. The later calls have ample room and must report the
    // error all the same.
    EXPECT_EQ(encode(encoder.get(), pcm.data(), nullptr, 1152, out.data(), 10), output_too_small);
    EXPECT_EQ(encode(encoder.get(), pcm.data(), nullptr, 1152, out.data(), 2500), output_too_small);
    EXPECT_EQ(flush(encoder.get(), out.data(), 2500), output_too_small);
}

} // namespace
} // namespace mp3enc

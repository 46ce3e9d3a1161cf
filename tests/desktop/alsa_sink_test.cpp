/*
 * Checks that AlsaSink delivers sound unchanged to ALSA's default device, and that it goes on in
 * silence, timed by the platform clock, when that device is missing or fails. Each test first
 * writes an ALSA configuration and then opens a stream. The clock is moved by hand, so the delay
 * of a silent stream can be checked exactly.
 */
#include "desktop/alsa_sink.h"
#include "platform/clock.h"
#include "tests/support/temporary_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

constexpr platform::WaveFormat phone_format = {1, 8, 8'000};

class AlsaSinkTest : public testing::Test {
protected:
    // This is then the whole of ALSA's configuration, so no sound card can be reached.
    static void configure(const std::string& text)
    {
        test::write_file(u"/alsa.conf", text);
        // The final 1 replaces a value that is already set. This has to happen before a stream is
        // opened, as ALSA finds its configuration through this variable.
        setenv("ALSA_CONFIG_PATH", test::host_path(u"/alsa.conf").c_str(), 1);
    }

    static void play_into(const std::string& file, const std::string& format = "raw")
    {
        // ALSA's file plugin copies what is played into the file, and the null device behind it
        // discards the sound.
        configure("pcm.default { type file; slave.pcm { type null }; file \"" + file +
                  "\"; format " + format + " }");
    }

    static void write_all(platform::WaveStream& stream, std::span<const std::uint8_t> frames,
                          int frame_size)
    {
        // A write may take only part of the sound. It returns frames, while the span counts bytes:
        // 10 frames of 16-bit stereo move it on by 40.
        while (!frames.empty())
            frames = frames.subspan(stream.write(frames) * frame_size);
    }

    test::TemporaryStorage storage;
    platform::ManualClock clock;
    AlsaSink sink;
};

TEST_F(AlsaSinkTest, TheDefaultDeviceGetsEveryFrameInItsFormat)
{
    const platform::WaveFormat formats[] = {
        phone_format, {2, 16, 44'100}, {2, 24, 96'000}, {6, 32, 48'000}};
    play_into(test::host_path(u"/heard.wav"), "wav");

    for (const platform::WaveFormat& format : formats) {
        // One second of sound, which for 16-bit stereo at 44,100 is 176,400 bytes.
        Bytes sound(static_cast<std::size_t>(format.sample_rate) * format.frame_size());
        // The generator starts from its default seed, so the noise is the same on each run, and a
        // lost or shifted frame shows up in the comparison.
        std::ranges::generate(sound, std::minstd_rand());
        // The stream is a temporary and is gone after this statement, so the file is complete when
        // it is read.
        write_all(*sink.open(format), sound, format.frame_size());

        // The header holds the channels at 22, the rate at 24 and the bits at 34.
        const Bytes heard = test::read_file(u"/heard.wav");
        ASSERT_EQ(heard.size(), 44 + sound.size());
        // The rate is stored low byte first. 96,000 is 0x17700 and needs the third byte.
        EXPECT_EQ((platform::WaveFormat{heard[22], heard[34],
                                        heard[24] | heard[25] << 8 | heard[26] << 16}),
                  format);
        EXPECT_TRUE(std::equal(sound.begin(), sound.end(), heard.begin() + 44));
    }
}

TEST_F(AlsaSinkTest, WithoutADeviceItPlaysByTheClockAndSaysSoOnce)
{
    configure("");
    testing::internal::CaptureStderr();
    // This stream is dropped at once. It is here so that two opens fail and only one message is
    // expected.
    sink.open(phone_format);
    const auto stream = sink.open(phone_format);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "peltora: no sound device (No such file or directory); playback is silent\n");

    EXPECT_EQ(stream->write(Bytes(8'000)), 8'000);
    clock.advance(250ms);
    // 8,000 frames last one second; a quarter of that plays 2,000 and leaves 6,000.
    EXPECT_EQ(stream->delay(), 6'000);
}

TEST_F(AlsaSinkTest, ADeviceThatFailsDuringPlaybackGivesWayToTheClock)
{
    // /dev/full can be opened but refuses each write for lack of space, so the failure comes only
    // once sound is written.
    play_into("/dev/full");
    const auto stream = sink.open(phone_format);

    testing::internal::CaptureStderr();
    // Must finish although the clock stands still, so the silent stream takes sound without
    // waiting for time to pass.
    write_all(*stream, Bytes(80'000), 1);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with("playback is silent\n"));
    EXPECT_GT(stream->delay(), 0);
    // 80,000 frames last 10 seconds, so nothing can be left by then.
    clock.advance(10s);
    EXPECT_EQ(stream->delay(), 0);
}

// Left to itself, the pipe would end the program with SIGPIPE.
TEST_F(AlsaSinkTest, ADeviceWhoseReaderGoesAwayDuringPlaybackGivesWayToTheClock)
{
    const std::string pipe = test::host_path(u"/pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Without O_NONBLOCK this would wait for a writer. The reader has to be there first, or
    // opening the pipe for writing would wait in turn.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    play_into(pipe);
    const auto stream = sink.open(phone_format);
    write_all(*stream, Bytes(4'000), 1);
    // This was the only reader, so the next write to the pipe fails.
    close(reader);

    testing::internal::CaptureStderr();
    write_all(*stream, Bytes(80'000), 1);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with("playback is silent\n"));
    // All 84,000 frames together last 10.5 seconds.
    clock.advance(20s);
    EXPECT_EQ(stream->delay(), 0);
}

} // namespace
} // namespace desktop

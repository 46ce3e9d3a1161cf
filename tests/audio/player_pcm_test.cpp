/*
 * Plays known noise from a Tape through PlayerPCM into a CaptureSink, which records what each
 * opened device has let be heard. Time passes only when a test advances the ManualClock, so the
 * end of a sound can be checked to the millisecond. A usual test loads the tape, calls play,
 * advances the clock and compares the last playback with the noise, made anew from the same seed.
 */
#include "audio/player_pcm.h"
#include "platform/clock.h"
#include "platform/windowing/messages.h"
#include "tests/support/capture_sink.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace audio {
namespace {

using namespace std::chrono_literals;
using platform::WaveFormat;
using test::Bytes;

constexpr WaveFormat cd_format = {2, 16, 44'100};
constexpr WaveFormat phone_format = {1, 8, 8'000};

PCMData noise(const WaveFormat& format, int frames, unsigned seed = 1)
{
    liba::SharedBuffer bytes(frames * format.frame_size());
    // The same seed gives the same bytes, so expected sound need not be kept. Another seed marks a
    // second sound that must not be mixed up with the first.
    std::generate_n(bytes.writable_data(), bytes.size(), std::minstd_rand(seed));
    return {bytes, format.channels, format.bits_per_sample, format.sample_rate};
}

// Takes its PCM by value because take_front shortens it. The default limit is cut down to the
// frames there are, which gives the whole sound.
Bytes bytes_of(PCMData pcm, int frames = 1 << 30)
{
    const PCMData front = pcm.take_front(std::min(frames, pcm.frame_count()));
    return {front.data.bytes().begin(), front.data.bytes().end()};
}

// Delivers its pieces in order.
class Tape : public Provider<PCMData> {
public:
    void load(std::deque<PCMData> pieces)
    {
        // A test may load new pieces while the player reads on a thread of its own.
        const std::scoped_lock lock(mutex_);
        pieces_ = std::move(pieces);
    }

    PCMData read(int frames) override
    {
        const std::scoped_lock lock(mutex_);
        // Used-up pieces are dropped first, so an empty result means that the tape has run out. A
        // read never goes beyond one piece, which keeps each result in a single format.
        while (!pieces_.empty() && pieces_.front().data.empty())
            pieces_.pop_front();
        const PCMData part = pieces_.empty() ? PCMData{} : pieces_.front().take_front(frames);
        frames_read += part.frame_count();
        return part;
    }

    // Atomic because tests read it without taking the mutex.
    std::atomic<int> frames_read = 0;

private:
    std::mutex mutex_;
    std::deque<PCMData> pieces_;
};

class PlayerPCMTest : public testing::Test {
protected:
    PlayerPCMTest() { connect(tape, &player); }

    void play(std::deque<PCMData> pieces)
    {
        // The tape is loaded first, since play begins to pull from it.
        tape.load(std::move(pieces));
        ASSERT_TRUE(player.play());
    }

    platform::ManualClock clock;
    test::CaptureSink sink;
    Tape tape;
    // Declared last and so destroyed first, while the tape, sink and clock it works with still
    // exist.
    PlayerPCM player;
};

TEST_F(PlayerPCMTest, PlaysEveryByteOnceAndStopsWhenTheLastHasBeenHeard)
{
    const struct {
        WaveFormat format;
        int frames;
        std::chrono::milliseconds duration;
    } cases[] = {
        {cd_format, 3 * 44'100, 3000ms}, // ends with a full buffer
        {phone_format, 1'000, 125ms},
        {{6, 24, 48'000}, 72'048, 1501ms},
        {{1, 12, 22'050}, 44'100, 2000ms},
    };
    EXPECT_TRUE(player.is_stopped());
    for (const auto& [format, frames, duration] : cases) {
        SCOPED_TRACE(format.sample_rate);
        play({noise(format, frames)});
        // The durations are frames divided by rate, such as 72,048 / 48,000 = 1,501 ms. One
        // millisecond earlier the last frames are still to be heard.
        clock.advance(duration - 1ms);
        EXPECT_FALSE(player.is_stopped());
        clock.advance(1ms);
        EXPECT_TRUE(player.is_stopped());

        const test::Playback playback = sink.playbacks().back();
        EXPECT_EQ(playback.format, format);
        EXPECT_TRUE(playback.heard == bytes_of(noise(format, frames)));
        EXPECT_FALSE(playback.is_open);
    }
    EXPECT_EQ(sink.playbacks().size(), std::size(cases));
}

TEST_F(PlayerPCMTest, WhatWasPulledLessWhatIsQueuedIsWhatWasHeard)
{
    EXPECT_EQ(player.queued_frames(), 0);
    play({noise(cd_format, 10 * 44'100)});
    // Filling the buffers happens on a message thread, so the count settles only after this.
    platform::wait_for_message_threads();

    // Four pulls fill six buffers of 8,820 frames.
    EXPECT_EQ(player.queued_frames(), 4 * 16'384);

    // Each step of 250 ms lets 11,025 frames be heard. The difference must hold at every step,
    // however the pulls fall between them.
    for (int heard = 0; heard < 10 * 44'100; heard += 11'025) {
        ASSERT_EQ(tape.frames_read - player.queued_frames(), heard);
        clock.advance(250ms);
    }
    EXPECT_EQ(player.queued_frames(), 0);
}

TEST_F(PlayerPCMTest, AStopSilencesAtOnceAndTheNextPlayHasNothingOfTheOldSound)
{
    // The shorter sound has been pulled to its end by the time of the stop.
    for (const int frames : {80'000, 6'000}) {
        play({noise(phone_format, frames)});
        clock.advance(500ms);
        // 500 ms at 8,000 Hz are 4,000 frames, so this many must have been heard of either sound,
        // though the shorter lasts 750 ms.
        player.stop();
        EXPECT_TRUE(player.is_stopped());
        play({noise(phone_format, 80'000, 2)});
        clock.advance(4s);
        EXPECT_FALSE(player.is_stopped());
        player.stop();
        // Time that passes after the stop must add nothing to the 32,000 frames heard in four
        // seconds.
        clock.advance(1s);

        const std::vector<test::Playback> playbacks = sink.playbacks();
        EXPECT_TRUE(playbacks.end()[-2].heard == bytes_of(noise(phone_format, frames), 4'000));
        EXPECT_TRUE(playbacks.back().heard == bytes_of(noise(phone_format, 80'000, 2), 32'000));
        EXPECT_TRUE(std::ranges::none_of(playbacks, &test::Playback::is_open));
    }
}

TEST_F(PlayerPCMTest, ANewFormatContinuesOnAFreshDevice)
{
    // The first piece lasts 200 ms and the second 1,000, so at 700 ms the player is in the second
    // and at 1,200 it is done.
    play({noise(phone_format, 1'600), noise(cd_format, 44'100)});
    clock.advance(700ms);
    EXPECT_FALSE(player.is_stopped());
    clock.advance(500ms);
    EXPECT_TRUE(player.is_stopped());

    const std::vector<test::Playback> playbacks = sink.playbacks();
    ASSERT_EQ(playbacks.size(), 2);
    EXPECT_TRUE(playbacks[0].heard == bytes_of(noise(phone_format, 1'600)));
    EXPECT_TRUE(playbacks[1].heard == bytes_of(noise(cd_format, 44'100)));
}

TEST_F(PlayerPCMTest, TheCloseOfADrainedDeviceDoesNotEndALaterPlay)
{
    play({noise(phone_format, 4'000)});
    clock.advance(400ms);
    // The first sound still has 100 ms to go. Together both last 1,500 ms, so the player is busy
    // at 1,400 and stops only with the second.
    play({noise(phone_format, 8'000)});
    clock.advance(1s);
    EXPECT_FALSE(player.is_stopped());
    clock.advance(100ms);
    EXPECT_TRUE(player.is_stopped());
}

TEST_F(PlayerPCMTest, WithNothingToPlayItStopsWithoutOpeningTheDevice)
{
    play({});
    EXPECT_TRUE(sink.playbacks().empty());
    EXPECT_TRUE(player.is_stopped());

    // Cut off from the loaded tape, the player finds as little as on an empty one.
    connect(tape, nullptr);
    play({noise(phone_format, 100)});
    EXPECT_TRUE(sink.playbacks().empty());
    EXPECT_TRUE(player.is_stopped());
}

TEST_F(PlayerPCMTest, WithoutADeviceItWaitsUntilStoppedAndCanPlayAgain)
{
    sink.set_refusing(true);
    play({noise(phone_format, 800)});
    clock.advance(1s);
    // The sound would last 100 ms, yet without a device the player does not take it as heard and
    // stops only when told to.
    EXPECT_FALSE(player.is_stopped());
    EXPECT_EQ(player.queued_frames(), 0);

    player.stop();
    sink.set_refusing(false);
    play({noise(phone_format, 800, 2)});
    clock.advance(1s);
    EXPECT_TRUE(player.is_stopped());
    // The refused attempt left no playback, so the first one recorded is already the second sound.
    EXPECT_TRUE(sink.playbacks().at(0).heard == bytes_of(noise(phone_format, 800, 2)));
}

TEST_F(PlayerPCMTest, SurvivesPlayStopAndSeekInQuickSuccession)
{
    const PCMData sounds[] = {noise(phone_format, 300), noise(phone_format, 30'000),
                              noise(cd_format, 9'000)};
    // A fixed seed repeats the same steps in each run.
    std::minstd_rand random(7);
    auto source = std::make_unique<Tape>();
    connect(tape, nullptr);

    for (int step = 0; step < 3'000; ++step) {
        const auto choice = random() % 6;
        if (choice == 0) {
            player.play();
        } else if (choice == 1) {
            player.stop();
            // The old tape is disconnected before it is destroyed, so the player is not left
            // linked to a tape that is gone.
            connect(*source, nullptr);
            source = std::make_unique<Tape>();
            connect(*source, &player);
        } else if (choice == 2) {
            clock.advance(random() % 150 * 1ms);
        } else if (choice == 3) {
            ASSERT_GE(player.queued_frames(), 0);
        } else {
            source->load({sounds[random() % std::size(sounds)]});
        }
    }

    player.stop();
    connect(*source, nullptr);
    connect(tape, &player);
    // After all this an ordinary play must still work: 30,000 frames last 3.75 seconds, within the
    // four that pass.
    play({sounds[1]});
    clock.advance(4s);
    EXPECT_TRUE(player.is_stopped());
    EXPECT_TRUE(sink.playbacks().back().heard == bytes_of(sounds[1]));
    EXPECT_TRUE(std::ranges::none_of(sink.playbacks(), &test::Playback::is_open));
}

TEST_F(PlayerPCMTest, APlayerThatIsDestroyedWhilePlayingClosesItsDevice)
{
    {
        // This player takes the tape over from the fixture's own and is destroyed one second into
        // a sound of ten.
        PlayerPCM other;
        connect(tape, &other);
        tape.load({noise(phone_format, 80'000)});
        other.play();
        clock.advance(1s);
    }
    EXPECT_FALSE(sink.playbacks().at(0).is_open);
}

TEST(PlayerPCMDeathTest, APushIsFatal)
{
    const test::TemporaryStorage storage;
    // The player fetches its sound by itself, so being handed some ends the process. The statement
    // runs in a child process, which must exit with code 1 and print this message.
    EXPECT_EXIT(PlayerPCM().on_data({}), testing::ExitedWithCode(1),
                "PlayerPCM::on_data: on_data unexpected - player is active object");
}

} // namespace
} // namespace audio

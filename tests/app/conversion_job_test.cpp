#include "app/conversion_job.h"
#include "base/file.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/audio_builder.h"
#include "tests/support/mp3_stream.h"
#include "tests/support/wav_builder.h"

#include <gtest/gtest.h>

#include <climits>
#include <thread>

namespace {

using test::AudioFormat;
using Names = std::vector<std::string>;

constexpr char16_t source[] = u"/song";
constexpr char16_t target[] = u"/Rings/tone.mp3";

class ConversionJobTest : public testing::Test {
protected:
    ConversionJobTest() { test::write_file(target, "older"); }

    static ConversionJob whole(const test::Bytes& file)
    {
        test::write_file(source, file);
        return {source, target, 0, INT_MAX};
    }

    static ConversionJob cut(const test::Bytes& file, double from, double to)
    {
        test::write_file(source, file);
        const auto chain = audio::create_play_chain(source);
        const audio::FileReader& reader = chain->file_reader();
        return {source, target, reader.time_to_units(from), reader.time_to_units(to)};
    }

    static test::Sound result() { return test::sound_of_mp3(test::read_file(target)); }

    static void expect_nothing_changed()
    {
        EXPECT_EQ(test::names_in(u"/Rings"), Names{"tone.mp3"});
        EXPECT_EQ(test::read_text_file(target), "older");
    }

    test::TemporaryStorage storage;
};

class ConversionOfFormatTest : public ConversionJobTest,
                               public testing::WithParamInterface<AudioFormat> {};

INSTANTIATE_TEST_SUITE_P(, ConversionOfFormatTest, testing::ValuesIn(test::audio_formats),
                         [](const auto& info) { return test::name_of(info.param); });

TEST_P(ConversionOfFormatTest, TheRingToneHoldsTheMarkedStretchAtThreeQuartersOfFullScale)
{
    ConversionJob job = cut(test::build_sweep_file(GetParam(), 8), 4, 7);
    ASSERT_TRUE(job.has_room());
    ASSERT_TRUE(job.run());
    EXPECT_EQ(test::names_in(u"/Rings"), Names{"tone.mp3"});

    const test::Sound sound = result();
    const test::Stretch stretch = test::stretch_of_sweep(sound);
    EXPECT_NEAR(stretch.start, 4, 0.1);
    EXPECT_NEAR(stretch.end, 7, 0.1);
    EXPECT_NEAR(sound.peak(), 0.75, 0.05);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(test::decode_mp3(test::read_file(target)).bitrate_kbps * 1000, job.target_bitrate());

    // The encoder adds 1,728 samples and completes the last frame.
    const double padding = 1728.0 / sound.sample_rate;
    EXPECT_NEAR(sound.seconds(), 3 + padding, 0.08);
}

TEST_P(ConversionOfFormatTest, ATruncatedFileConvertsAsFarAsItGoes)
{
    test::Bytes file = test::build_sweep_file(GetParam(), 6);
    file.resize(file.size() * 2 / 3);
    ASSERT_TRUE(whole(file).run());

    // Vorbis and Musepack lose the whole of the last page or packet.
    const test::Stretch stretch = test::stretch_of_sweep(result());
    EXPECT_NEAR(stretch.start, 0, 0.1);
    EXPECT_NEAR(stretch.end, 3.2, 1);
}

TEST_F(ConversionJobTest, ChoosesTheBitRateByTheQualityOfTheSource)
{
    const auto mp3 = [](int channels, int kbps) {
        return test::encode_mp3(test::sweep(0.1, 44100, channels), kbps);
    };
    const auto wav = [](int rate, int bits) {
        return test::pcm_wav(test::sweep(0.1, rate), bits).bytes();
    };
    const std::pair<test::Bytes, int> cases[] = {
        {mp3(1, 64), 32000},     {mp3(1, 80), 64000},     {mp3(2, 112), 32000},
        {mp3(2, 128), 64000},    {wav(44100, 16), 64000}, {wav(48000, 24), 64000},
        {wav(44099, 16), 32000}, {wav(44100, 8), 32000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole(c.first).target_bitrate(), c.second) << "case " << &c - cases;
}

TEST_F(ConversionJobTest, RaisesQuietSoundOfEightOrSixteenBitsAndNoOther)
{
    const struct {
        int bits;
        double level;
        double expected;
    } cases[] = {{8, 0.2, 0.75}, {12, 0.2, 0.75}, {16, 0.9, 0.9},
                 {16, 0, 0},     {24, 0.4, 0.4},  {32, 0.4, 0.4}};
    for (const auto& [bits, level, expected] : cases) {
        ASSERT_TRUE(whole(test::pcm_wav(test::sweep(0.5, 22050, 2, level), bits).bytes()).run());
        EXPECT_NEAR(result().peak(), expected, 0.06) << bits << " bits at " << level;
    }
}

TEST_F(ConversionJobTest, AnEndMarkInsideAFrameEndsTheJob)
{
    test::write_file(source, test::build_sweep_file(AudioFormat::Pcm, 1));
    EXPECT_TRUE(ConversionJob(source, target, 2, 40'003).run());
}

TEST_F(ConversionJobTest, NeedsRoomForTheSecondsAtTheTargetBitRate)
{
    for (const auto& [format, need] :
         {std::pair(AudioFormat::Pcm, 16'000), std::pair(AudioFormat::Gsm, 8'000),
          std::pair(AudioFormat::Vorbis, 16'000)}) {
        const ConversionJob job = cut(test::build_sweep_file(format, 3), 1, 3);
        platform::StorageFaults faults;
        faults.limit_free_bytes(need);
        EXPECT_FALSE(job.has_room());
        faults.limit_free_bytes(need + 1);
        EXPECT_TRUE(job.has_room());
    }

    test::WavFile without_bitrate = test::pcm_wav(test::sweep(1, 8000));
    without_bitrate.bytes_per_second = 0;
    EXPECT_FALSE(whole(without_bitrate.bytes()).has_room());
}

TEST_F(ConversionJobTest, NoFailedWriteIsReportedAsSuccessOrLeavesATrace)
{
    // Long enough for the writer's buffer to fill once before the end.
    const test::Bytes file = test::pcm_wav(test::sweep(32, 8000)).bytes();
    for (int write = 1;; ++write) {
        ConversionJob job = whole(file);
        platform::StorageFaults faults;
        faults.fail_write(write);
        const bool is_in_place = job.run();
        ASSERT_EQ(is_in_place, !faults.write_has_failed()) << "write " << write;
        if (is_in_place) {
            EXPECT_EQ(write, 4) << "two writes and the renaming";
            break;
        }
        expect_nothing_changed();
    }
    EXPECT_NEAR(result().seconds(), 32.25, 0.1);
}

TEST_F(ConversionJobTest, AJobThatCannotSucceedLeavesTheOlderFileAlone)
{
    const test::Bytes file = test::build_sweep_file(AudioFormat::Gsm, 2);
    EXPECT_FALSE(whole({'t', 'e', 'x', 't'}).run());
    EXPECT_FALSE(whole({}).run());
    EXPECT_FALSE(cut(file, 1, 1).run());
    EXPECT_FALSE(cut(file, 1.5, 0.5).run());
    EXPECT_FALSE(ConversionJob(source, u"/missing/tone.mp3", 0, 10).run());
    EXPECT_FALSE(ConversionJob(source, u"/Rings", 0, 10).run());
    {
        platform::StorageFaults faults;
        faults.limit_free_bytes(3000);
        EXPECT_FALSE(whole(file).run());
    }
    ConversionJob stopped = whole(file);
    stopped.request_stop();
    EXPECT_FALSE(stopped.run());
    expect_nothing_changed();
}

TEST_F(ConversionJobTest, RefusesToWriteOverItsSource)
{
    const test::Bytes file = test::build_sweep_file(AudioFormat::Mp3, 1);
    test::write_file(target, file);
    EXPECT_FALSE(ConversionJob(target, u"\\RINGS\\..\\Rings\\Tone.MP3", 0, INT_MAX).run());
    EXPECT_EQ(test::read_file(target), file);
}

TEST_F(ConversionJobTest, TakesOverAnAbandonedDraftButNotOneInUse)
{
    constexpr char16_t draft[] = u"/Rings/.ringtone.part";
    const test::Bytes file = test::build_sweep_file(AudioFormat::Gsm, 1);
    test::write_file(draft, test::Bytes(100'000, 1));
    {
        const os::File other_job(draft, os::OpenMode::Append);
        EXPECT_FALSE(whole(file).run());
        EXPECT_EQ(test::read_file(draft).size(), 100'000U);
    }
    EXPECT_TRUE(whole(file).run());
    EXPECT_EQ(test::names_in(u"/Rings"), Names{"tone.mp3"});
    EXPECT_NEAR(result().seconds(), 1.25, 0.1);
}

TEST_F(ConversionJobTest, AnotherThreadCanWatchTheJobAndStopItWhileItEncodes)
{
    // At so low a rate these are three hours of sound, of which a step takes a minute.
    const test::Sound silence = {std::vector<std::int16_t>(500'000), 1, 40};
    test::write_file(source, test::pcm_wav(silence).bytes());
    ConversionJob job(source, target, 0, 1'000'000);
    EXPECT_EQ(job.pass(), ConversionJob::Pass::Measuring);

    bool is_in_place = true;
    std::thread worker([&] { is_in_place = job.run(); });
    while (job.pass() != ConversionJob::Pass::Encoding || job.progress() > 0.5)
        std::this_thread::yield();
    job.request_stop();
    worker.join();

    EXPECT_FALSE(is_in_place);
    expect_nothing_changed();
}

} // namespace

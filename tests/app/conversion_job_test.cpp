/*
 * Runs conversion jobs on small generated recordings in temporary storage and decodes the
 * resulting MP3 to check its stretch, level, channels and bit rate. The fixture puts an older file
 * at the target first, so a job that fails can be shown to have left it untouched and no draft
 * beside it. Most tests write a source, choose it, make a job with marks in the reader's own units
 * and then run it. Others disturb this path with storage faults, a changed source, a draft in use
 * or a stop from another thread.
 */
#include "app/conversion_job.h"
#include "base/file.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/audio_builder.h"
#include "tests/support/byte_writer.h"
#include "tests/support/mp3_stream.h"
#include "tests/support/wav_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <numeric>
#include <thread>

namespace {

using test::AudioFormat;
using Names = std::vector<std::string>;

constexpr char16_t source[] = u"/song";
constexpr char16_t target[] = u"/Rings/tone.mp3";

// A tune over a bass line, one on each side, at about a third of full scale. Full scale is 1.
struct Music {
    test::Signal left;
    test::Signal right;
    int sample_rate = 44100;
};

// Builds 16 notes of 11,025 frames, which is 4 seconds. A semitone multiplies the frequency by the
// twelfth root of 2, so the first note, 3, is 220 Hz raised to about 262 Hz, over a bass of about
// 65 Hz.
Music quiet_music()
{
    // Semitones above A3, a quarter of a second each; the bass takes the first of every four.
    constexpr int tune[] = {3, 7, 10, 15, 14, 10, 7, 5, 3, 5, 7, 10, 12, 10, 7, 3};
    Music music;
    const int note_frames = music.sample_rate / 4;
    for (int note = 0; note < std::ssize(tune); ++note) {
        const double melody = 220 * std::exp2(tune[note] / 12.0);
        // The integer division rounds down to the first note of the group: notes 4 to 7 all take
        // tune[4].
        const double bass = 55 * std::exp2(tune[note / 4 * 4] / 12.0);
        for (int frame = 0; frame < note_frames; ++frame) {
            const double t = 1.0 * frame / music.sample_rate;
            // The bass's time runs on through its four notes, while t starts afresh with each: at
            // the start of note 6, t is 0 and bass_t is 0.5. So the tune is struck anew each time
            // and the bass sounds on without a break.
            const double bass_t = 1.0 * (note % 4 * note_frames + frame) / music.sample_rate;
            double plucked = 0;
            for (int harmonic = 1; harmonic <= 5; ++harmonic)
                plucked += std::sin(2 * std::numbers::pi * harmonic * melody * t) / harmonic;
            const double hummed = std::sin(2 * std::numbers::pi * bass * bass_t) +
                                  0.3 * std::sin(4 * std::numbers::pi * bass * bass_t);
            music.left.push_back(0.18 * plucked * std::exp(-6 * t));
            music.right.push_back(0.2 * hummed * std::exp(-1.5 * bass_t));
        }
    }
    return music;
}

class ConversionJobTest : public testing::Test {
protected:
    // The storage member is initialised before this body runs, so the older file lands in the
    // temporary storage.
    ConversionJobTest() { test::write_file(target, "older"); }

    // Marks the file from its start to an end beyond any that it can have. Each call writes over
    // the source, so a job made earlier must have run before the next call.
    static ConversionJob whole(const test::Bytes& file)
    {
        test::write_file(source, file);
        return {audio::choose_file(source), target, 0, INT_MAX};
    }

    // Marks are given in seconds, and the file's own reader turns them into units, as these depend
    // on the format.
    static ConversionJob cut(const test::Bytes& file, double from, double to)
    {
        test::write_file(source, file);
        const auto chain = audio::create_play_chain(source);
        const audio::FileReader& reader = chain->file_reader();
        return {audio::choose_file(source), target, reader.time_to_units(from),
                reader.time_to_units(to)};
    }

    static test::Sound result() { return test::sound_of_mp3(test::read_file(target)); }

    // The list of names shows a draft left behind, and the text shows a target that was replaced.
    // The comparison sits inside EXPECT_TRUE so that a failure prints a size and not the bytes of
    // an MP3.
    static void expect_nothing_changed()
    {
        EXPECT_EQ(test::names_in(u"/Rings"), Names{"tone.mp3"});
        const std::string older = test::read_text_file(target);
        EXPECT_TRUE(older == "older") << "it holds " << older.size() << " other bytes";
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
    // The sweep's pitch tells the time in the source, so the decoded sound itself shows which
    // seconds were taken.
    const test::Stretch stretch = test::stretch_of_sweep(sound);
    EXPECT_NEAR(stretch.start, 4, 0.1);
    EXPECT_NEAR(stretch.end, 7, 0.1);
    EXPECT_NEAR(sound.peak(), 0.75, 0.05);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(test::decode_mp3(test::read_file(target)).bitrate_kbps * 1000, job.target_bitrate());

    // The encoder adds 1,728 samples and completes the last frame.
    const double padding = 1728.0 / sound.sample_rate;
    // At 44,100 Hz the padding is about 0.04 s. The tolerance leaves room for filling up the last
    // frame.
    EXPECT_NEAR(sound.seconds(), 3 + padding, 0.08);
}

TEST_P(ConversionOfFormatTest, ATruncatedFileConvertsAsFarAsItGoes)
{
    test::Bytes file = test::build_sweep_file(GetParam(), 6);
    // Two thirds of six seconds is about four. The wide tolerance further down accepts an end from
    // 2.2 to 4.2 s, for formats that lose more than the cut itself.
    file.resize(file.size() * 2 / 3);
    ASSERT_TRUE(whole(file).run());

    // Vorbis and Musepack lose the whole of the last page or packet.
    const test::Stretch stretch = test::stretch_of_sweep(result());
    EXPECT_NEAR(stretch.start, 0, 0.1);
    EXPECT_NEAR(stretch.end, 3.2, 1);
}

// Between the user's choice and the ring tone's taking its place, another program may put another
// file at the source's name or write into the source. The ring tone then holds the marked stretch
// of the file that was chosen, or there is none.
TEST_P(ConversionOfFormatTest, TheRingToneIsOfTheChosenFileOrThereIsNone)
{
    using test::Replacement;
    namespace fs = std::filesystem;
    const test::Bytes song = test::build_sweep_file(GetParam(), 4);

    // The song's marks fall elsewhere in this recording, which is longer than any song.
    const test::Bytes other = test::build_audio_file(AudioFormat::Pcm, test::sweep(20, 8000));
    // Changes only the time of the last change and leaves the bytes alone. Even so, no ring tone
    // may be made from the file.
    const auto touch = [] {
        const fs::path host = test::host_path(source);
        fs::last_write_time(host, fs::last_write_time(host) - std::chrono::hours(1));
    };
    const struct {
        const char* what;
        std::function<void()> change;
        bool is_before_the_job;
        bool may_make;
    } cases[] = {
        {"renamed over", [&] { replace_file(source, other, Replacement::RenamedOver); }, true,
         false},
        {"rewritten", [&] { replace_file(source, other, Replacement::RewrittenInPlace); }, true,
         false},
        {"touched", touch, true, false},
        {"rewritten", [&] { replace_file(source, other, Replacement::RewrittenInPlace); }, false,
         false},
        {"touched", touch, false, false},
        // The job reads the song that it opened, if it can be sure of it.
        {"renamed over", [&] { replace_file(source, other, Replacement::RenamedOver); }, false,
         true},
    };
    for (const auto& [what, change, is_before_the_job, may_make] : cases) {
        SCOPED_TRACE(testing::Message()
                     << what << (is_before_the_job ? " before" : " after") << " the job's making");
        // Written again for every case, since a case that makes a ring tone replaces the older
        // file that the next one looks for.
        test::write_file(target, "older");
        test::write_file(source, song);
        // The file is chosen and its marks are worked out before any change, as they would be by
        // the time a user has marked the song.
        const audio::ChosenFile chosen = audio::choose_file(source);
        const auto chain = audio::create_play_chain(chosen);
        const int start = chain->file_reader().time_to_units(1);
        const int end = chain->file_reader().time_to_units(3);

        if (is_before_the_job)
            change();
        ConversionJob job(chosen, target, start, end);
        if (!is_before_the_job)
            change();
        // The job runs in every case because it stands first in the condition. A ring tone made
        // where none may be goes to the else branch and fails there, while a refusal is accepted
        // in the last case too.
        if (job.run() && may_make) {
            const test::Stretch stretch = test::stretch_of_sweep(result());
            EXPECT_NEAR(stretch.start, 1, 0.1);
            EXPECT_NEAR(stretch.end, 3, 0.1);
        } else {
            expect_nothing_changed();
        }
    }
}

TEST_F(ConversionJobTest, ChoosesTheBitRateByTheQualityOfTheSource)
{
    const auto mp3 = [](int channels, int kbps) {
        return test::encode_mp3(test::sweep(0.1, 44100, channels), kbps);
    };
    const auto wav = [](int rate, int bits) {
        return test::pcm_wav(test::sweep(0.1, rate), bits).bytes();
    };
    // The pairs sit on both sides of each limit. For WAV, both the rate and the width must be high
    // enough: 44,099 Hz at 16 bits and 44,100 Hz at 8 bits each give the lower bit rate.
    const std::pair<test::Bytes, int> cases[] = {
        {mp3(1, 64), 32000},     {mp3(1, 80), 64000},     {mp3(2, 112), 32000},
        {mp3(2, 128), 64000},    {wav(44100, 16), 64000}, {wav(48000, 24), 64000},
        {wav(44099, 16), 32000}, {wav(44100, 8), 32000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole(c.first).target_bitrate(), c.second) << "case " << &c - cases;
}

TEST_F(ConversionJobTest, RaisesQuietSoundOfEveryWidthAndMixesItToOneChannel)
{
    // Quiet sound is raised to a peak of 0.75, sound at 0.9 is louder already and keeps its level,
    // and silence stays at 0.
    const struct {
        int bits;
        int channels;
        double level;
        double expected;
    } cases[] = {{8, 2, 0.2, 0.75},  {12, 2, 0.2, 0.75}, {16, 2, 0.9, 0.9},
                 {16, 2, 0, 0},      {20, 1, 0.9, 0.9},  {24, 2, 0.4, 0.75},
                 {32, 2, 0.4, 0.75}, {24, 6, 0.2, 0.75}, {32, 6, 0.9, 0.9}};
    for (const auto& [bits, channels, level, expected] : cases) {
        const test::Sound sound = test::sweep(0.5, 22050, channels, level);
        ASSERT_TRUE(whole(test::pcm_wav(sound, bits).bytes()).run()) << bits << " bits";
        EXPECT_EQ(result().channels, 1) << bits << " bits, " << channels << " channels";
        EXPECT_NEAR(result().peak(), expected, 0.06) << bits << " bits at " << level;

        // The wider samples hold the same sound as 16 bits would, so they give the same ring tone.
        if (bits > 16) {
            // Read before the next job, which writes over both the source and the target.
            const test::Bytes ring_tone = test::read_file(target);
            ASSERT_TRUE(whole(test::pcm_wav(sound).bytes()).run());
            EXPECT_EQ(test::read_file(target), ring_tone) << bits << " bits, " << channels;
        }
    }
}

TEST_F(ConversionJobTest, TheRingToneOfTwentyFourBitMusicHasOneChannelAtThreeQuarters)
{
    const Music music = quiet_music();
    test::ByteWriter data;
    for (std::size_t i = 0; i < music.left.size(); ++i) {
        for (const double value : {music.left[i], music.right[i]}) {
            // Full scale of 24 bits is 0x7FFFFF. The lowest byte goes first and the upper two
            // follow as one value, so 0x123456 is stored as 56 34 12, the order that WAV uses.
            const long sample = std::lround(value * 0x7FFFFF);
            data.u8(sample).u16(sample >> 8);
        }
    }
    // The header is built around an empty sound, and the samples packed above are then put in as
    // its data.
    test::WavFile wav = test::extensible_pcm_wav({{}, 2, music.sample_rate}, 24, 24);
    wav.data = data.result();

    ConversionJob job = whole(wav.bytes());
    ASSERT_TRUE(job.run());
    const test::DecodedMp3 ring_tone = test::decode_mp3(test::read_file(target));
    EXPECT_EQ(ring_tone.channels, 1);
    EXPECT_EQ(ring_tone.sample_rate, music.sample_rate);
    EXPECT_EQ(ring_tone.bitrate_kbps, 64);
    EXPECT_NEAR(result().peak(), 0.75, 0.05);

    // It is the mix of both sides, raised as a whole. The encoder's delay adds only silence, and
    // its coding takes away less than a twentieth of the energy.
    const test::Signal sum = test::mix(music.left, music.right);
    const double gain = 0.75 / std::ranges::max(sum, {}, [](double x) { return std::abs(x); });
    // The root of the summed squares grows in step with the gain: samples twice as high give twice
    // the value. The start value must be 0.0, as an integer 0 would cut off every partial sum.
    const auto energy = [](const test::Signal& signal) {
        return std::sqrt(std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0));
    };
    EXPECT_NEAR(energy(ring_tone.left) / energy(sum), gain, 0.05 * gain);
}

TEST_F(ConversionJobTest, AnEndMarkInsideAFrameEndsTheJob)
{
    test::write_file(source, test::build_sweep_file(AudioFormat::Pcm, 1));
    // A position that moves on by whole frames can pass this end without ever being equal to it.
    // The job must still finish there and succeed.
    EXPECT_TRUE(ConversionJob(audio::choose_file(source), target, 2, 40'003).run());
}

TEST_F(ConversionJobTest, NeedsRoomForTheSecondsAtTheTargetBitRate)
{
    // Two seconds at 64,000 bits a second are 16,000 bytes, and at 32,000 they are 8,000. Exactly
    // that much free space is not enough; one byte more is.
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
}

// Tremor gives no bit rate for an Ogg Vorbis file of a few seconds or less, as desktops and games
// ship their alert sounds, and a WAV header may leave its bytes a second at 0.
TEST_F(ConversionJobTest, ASourceThatGivesNoBitRateIsConvertedWhereThereIsRoom)
{
    test::WavFile wav_without_bitrate = test::pcm_wav(test::sweep(1, 8000));
    wav_without_bitrate.bytes_per_second = 0;
    const struct {
        const char* name;
        test::Bytes file;
        // The need is the length times the target bit rate over 8: 1.2 s at 64,000 gives 9,600
        // bytes, 5 s at 32,000 gives 20,000 and 1 s gives 4,000.
        int need;
    } sources[] = {
        {"a short Vorbis alert", test::build_sweep_file(AudioFormat::Vorbis, 1.2), 9'600},
        {"a Vorbis recording at 8 kHz",
         test::build_audio_file(AudioFormat::Vorbis, test::sweep(5, 8000)), 20'000},
        {"a WAV of 0 bytes a second", wav_without_bitrate.bytes(), 4'000},
    };
    for (const auto& [name, file, need] : sources) {
        SCOPED_TRACE(name);
        ConversionJob job = whole(file);
        // Makes sure that the source is of the kind this test is about; with a known bit rate the
        // checks below would prove nothing.
        ASSERT_EQ(audio::create_play_chain(source)->file_reader().bitrate(), 0);
        {
            // The limit ends with this block, so the job has room again when it runs.
            platform::StorageFaults faults;
            faults.limit_free_bytes(need);
            EXPECT_FALSE(job.has_room());
        }
        ASSERT_TRUE(job.has_room());
        ASSERT_TRUE(job.run());

        const test::Sound sound = result();
        const double padding = 1728.0 / sound.sample_rate;
        // Turns the need back into seconds: 9,600 bytes times 8 over 64,000 is 1.2.
        EXPECT_NEAR(sound.seconds(), need * 8.0 / job.target_bitrate() + padding, 0.08);
        EXPECT_NEAR(sound.peak(), 0.75, 0.05);
    }
}

TEST_F(ConversionJobTest, NoFailedWriteIsReportedAsSuccessOrLeavesATrace)
{
    // Long enough for the writer's buffer to fill once before the end.
    const test::Bytes file = test::pcm_wav(test::sweep(32, 8000)).bytes();
    // Fails the first write, then the second, and so on, until a job has no write left to fail and
    // succeeds. The loop needs no bound: a job that fails although no fault was met breaks the
    // assertion, which ends the test.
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
    // 32 s and 1,728 samples at 8,000 Hz make 32.22 s, and the last frame is filled up.
    EXPECT_NEAR(result().seconds(), 32.25, 0.1);
}

TEST_F(ConversionJobTest, AJobThatCannotSucceedLeavesTheOlderFileAlone)
{
    const test::Bytes file = test::build_sweep_file(AudioFormat::Gsm, 2);
    EXPECT_FALSE(whole({'t', 'e', 'x', 't'}).run());
    EXPECT_FALSE(whole({}).run());
    // An empty stretch and, in the next line, one that ends before it starts. Both are refused
    // although the file itself is good.
    EXPECT_FALSE(cut(file, 1, 1).run());
    EXPECT_FALSE(cut(file, 1.5, 0.5).run());
    // These two jobs use the source that the last cut wrote. The folder of the first target does
    // not exist, and the second target is itself a folder.
    EXPECT_FALSE(ConversionJob(audio::choose_file(source), u"/missing/tone.mp3", 0, 10).run());
    EXPECT_FALSE(ConversionJob(audio::choose_file(source), u"/Rings", 0, 10).run());
    {
        platform::StorageFaults faults;
        // Two seconds need about 8,000 bytes at the lower bit rate. The job is run without asking
        // has_room() first, so run() itself must fail.
        faults.limit_free_bytes(3000);
        EXPECT_FALSE(whole(file).run());
    }
    ConversionJob stopped = whole(file);
    // A stop requested before the job starts must still count, so run() may not clear it.
    stopped.request_stop();
    EXPECT_FALSE(stopped.run());
    expect_nothing_changed();
}

TEST_F(ConversionJobTest, RefusesToWriteOverItsSource)
{
    const test::Bytes file = test::build_sweep_file(AudioFormat::Mp3, 1);
    test::write_file(target, file);
    // Another case, another separator and a detour through the parent folder still name the
    // source. Comparing the two paths as text would not notice.
    EXPECT_FALSE(
        ConversionJob(audio::choose_file(target), u"\\RINGS\\..\\Rings\\Tone.MP3", 0, INT_MAX)
            .run());
    EXPECT_EQ(test::read_file(target), file);
}

TEST_F(ConversionJobTest, TakesOverAnAbandonedDraftButNotOneInUse)
{
    constexpr char16_t draft[] = u"/Rings/.ringtone.part";
    const test::Bytes file = test::build_sweep_file(AudioFormat::Gsm, 1);
    test::write_file(draft, test::Bytes(100'000, 1));
    {
        // The open handle stands for a job that is still writing. It is closed at the end of this
        // block, and the same draft then counts as abandoned.
        const os::File other_job(draft, os::OpenMode::Append);
        EXPECT_FALSE(whole(file).run());
        EXPECT_EQ(test::read_file(draft).size(), 100'000U);
    }
    // A umask that takes the owner's write bit makes the draft read-only, which the job made.
    std::filesystem::permissions(test::host_path(draft), std::filesystem::perms(0444));
    EXPECT_TRUE(whole(file).run());
    EXPECT_EQ(test::names_in(u"/Rings"), Names{"tone.mp3"});
    EXPECT_NEAR(result().seconds(), 1.25, 0.1);
}

TEST_F(ConversionJobTest, AnotherThreadCanWatchTheJobAndStopItWhileItEncodes)
{
    // At so low a rate these are three hours of sound, of which a step takes a minute.
    const test::Sound silence = {std::vector<std::int16_t>(500'000), 1, 40};
    test::write_file(source, test::pcm_wav(silence).bytes());
    ConversionJob job(audio::choose_file(source), target, 0, 1'000'000);
    EXPECT_EQ(job.pass(), ConversionJob::Pass::Measuring);

    // Starts as true, so that false can only come from run(). It is read after the join, which
    // makes the worker's write visible here.
    bool is_in_place = true;
    std::thread worker([&] { is_in_place = job.run(); });
    // Waits until encoding is under way with at least half still to do, so that the stop arrives
    // in the middle of it and not after the end.
    while (job.pass() != ConversionJob::Pass::Encoding || job.progress() > 0.5)
        std::this_thread::yield();
    job.request_stop();
    worker.join();

    EXPECT_FALSE(is_in_place);
    expect_nothing_changed();
}

} // namespace

/*
 * Builds sound files in each supported format, opens them with create_play_chain and drives the
 * chain from either end: reads on pcm_provider pull, while push_time and push_units on the file
 * reader send PCM to a connected Recorder. The usual signal is a sweep, whose sound at any moment
 * tells which time of the original it comes from, so seeks can be checked by listening to the
 * result. Further tests cover files that must be refused, an empty file and Vorbis files of
 * several links.
 */
#include "audio/play_chain.h"
#include "tests/audio/stages.h"
#include "tests/support/audio_builder.h"
#include "tests/support/byte_writer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <thread>

namespace audio {
namespace {

using test::AudioFormat;

// Overwrites the same path each time, so a chain from an earlier call should be gone before the
// next. The extension says nothing about the format, which leaves only the contents to go by.
// Needs a TemporaryStorage that is alive.
std::unique_ptr<PlayChain> open(const test::Bytes& file)
{
    test::write_file(u"/music/song.txt", file);
    return create_play_chain(u"/music/song.txt");
}

class PlayChainTest : public testing::TestWithParam<AudioFormat> {
protected:
    // The order of these members matters: the chain is built from the stored file and the sound,
    // the reader refers into the chain, and on destruction the chain goes before the storage.
    test::TemporaryStorage storage;
    const test::Sound sound = test::sweep_for(GetParam(), 4);
    const std::unique_ptr<PlayChain> chain = open(test::build_audio_file(GetParam(), sound));
    FileReader& reader = chain->file_reader();
};

INSTANTIATE_TEST_SUITE_P(, PlayChainTest, testing::ValuesIn(test::audio_formats),
                         [](const auto& info) { return test::name_of(info.param); });

TEST_P(PlayChainTest, IsRecognisedByItsContentsAndPlaysToTheEnd)
{
    // Indexed by the value of AudioFormat, so the names must keep the order of that enumeration.
    const std::u16string_view names[] = {u"PCM", u"ADPCM", u"GSM", u"Vorbis", u"MPC", u"mp3"};
    EXPECT_EQ(chain->format_name(), names[static_cast<int>(GetParam())]);
    EXPECT_EQ(chain->display_name(), u"song.txt");
    EXPECT_EQ(reader.channels(), sound.channels);
    EXPECT_EQ(reader.sample_rate(), sound.sample_rate);
    EXPECT_EQ(reader.bits_per_sample(), 16);
    EXPECT_NEAR(reader.length_time(), 4, 0.07);
    // Four seconds at the reported bit rate should come to about the size of the file in bits; the
    // wide tolerance leaves room for headers and padding.
    const double file_bits = 8.0 * static_cast<double>(test::read_file(u"/music/song.txt").size());
    EXPECT_NEAR(reader.bitrate() * 4 / file_bits, 1, 0.5); // headers do not count

    const test::Sound played = pull_all(chain->pcm_provider());
    EXPECT_TRUE(reader.is_end());
    EXPECT_EQ(reader.position(), reader.length());
    EXPECT_NEAR(played.seconds(), reader.length_time(), 0.001);
    EXPECT_NEAR(test::sweep_time_at(played, 3), 3, 0.04);
    EXPECT_NEAR(played.peak(), sound.peak(), GetParam() == AudioFormat::Gsm ? 0.1 : 0.03);
}

TEST_P(PlayChainTest, PushesFromWhereItWasSent)
{
    const Recorder recorder(chain->pcm_provider());
    reader.seek_time(3);
    // Only one second is left behind the third, so a push of two reports that the end was reached.
    EXPECT_FALSE(reader.push_time(2));
    // The recorder keeps the payloads of the first push too; this marks where those of the second
    // begin.
    const std::size_t earlier = recorder.payloads.size();

    reader.seek_time(1);
    EXPECT_TRUE(reader.push_time(1));
    EXPECT_NEAR(reader.position_time(), 2, 0.1);

    test::Sound pushed;
    for (const PCMData& pcm : std::span(recorder.payloads).subspan(earlier))
        append(pushed, pcm);
    const test::Stretch stretch = test::stretch_of_sweep(pushed);
    EXPECT_NEAR(stretch.start, 1, 0.1);
    EXPECT_NEAR(stretch.end, 2, 0.1);
}

TEST_P(PlayChainTest, BothPassesOfAConversionPushTheSameSamples)
{
    const Recorder recorder(chain->pcm_provider());
    const auto pass = [&] {
        const std::size_t earlier = recorder.payloads.size();
        // The seek has to bring back the decoder's state as well as the position, or the second
        // pass would begin with different samples.
        reader.seek_time(1.3);
        reader.push_time(1);
        test::Sound pushed;
        for (const PCMData& pcm : std::span(recorder.payloads).subspan(earlier))
            append(pushed, pcm);
        return pushed;
    };
    const test::Sound first = pass();
    // Without this, two passes that push nothing would compare as equal.
    EXPECT_GT(first.seconds(), 0.9);
    EXPECT_TRUE(pass().samples == first.samples);
}

TEST_P(PlayChainTest, ASeekStaysWithinTheFile)
{
    // Positions outside the file are clamped to its ends. Reading at the end gives nothing, and a
    // later seek back makes the chain deliver again.
    reader.seek(INT_MAX);
    EXPECT_EQ(reader.position(), reader.length());
    EXPECT_TRUE(chain->pcm_provider().read(100).data.empty());
    reader.seek(-5);
    EXPECT_EQ(reader.position(), 0);
    EXPECT_EQ(chain->pcm_provider().read(50).frame_count(), 50);
}

TEST_P(PlayChainTest, TheAudiblePositionAllowsForEveryFrameOnItsWay)
{
    // Large reads leave the most in the decoder: two seconds of GSM.
    int pulled = 0;
    while (pulled < sound.sample_rate * 3 / 2)
        pulled += chain->pcm_provider().read(12'000).frame_count();

    // The argument is the number of pulled frames not yet heard. With 12,000 pulled at 8,000 Hz,
    // 4,000 are said to wait, which leaves 8,000 heard: one second, whatever the reader and the
    // decoder have taken in ahead.
    EXPECT_NEAR(reader.units_to_time(chain->audible_position(pulled - sound.sample_rate)), 1, 0.03);
    // More frames waiting than were ever pulled gives the start, not a negative position.
    EXPECT_EQ(chain->audible_position(2 * pulled), 0);
}

TEST_P(PlayChainTest, OneThreadMaySeekAndAskWhileAnotherPulls)
{
    std::thread player([&] {
        for (int i = 0; i < 50; ++i)
            chain->pcm_provider().read(500);
    });
    for (int i = 0; i < 20; ++i) {
        reader.seek_time(i % 4);
        // How the threads interleave is open, so only the upper bound can be checked. An ASSERT
        // would return before the join, and destroying a thread that is still joinable terminates
        // the program.
        EXPECT_LE(chain->audible_position(0), reader.length());
    }
    player.join();
}

TEST_P(PlayChainTest, ASeekSoundsTheSameWhereverTheChainWasBefore)
{
    const int frames = sound.sample_rate / 2;
    // A second chain on the same file that has played nothing gives the reference.
    const auto fresh = create_play_chain(u"/music/song.txt");
    ASSERT_NE(fresh, nullptr);
    fresh->file_reader().seek_time(1.5);
    const test::Sound expected = pull_frames(fresh->pcm_provider(), frames);

    // Large reads leave the decoders with frames that were not asked for.
    reader.seek_time(2.5);
    chain->pcm_provider().read(12'000);
    chain->pcm_provider().read(100);
    reader.seek_time(1.5);
    const test::Sound played = pull_frames(chain->pcm_provider(), frames);
    // Both lengths are checked first because the loop indexes both sample arrays up to this count.
    ASSERT_GE(played.frames(), frames);
    ASSERT_GE(expected.frames(), frames);
    for (int i = 0; i < frames * sound.channels; ++i)
        ASSERT_EQ(played.samples[i], expected.samples[i]) << i;
}

TEST_P(PlayChainTest, ASeekIntoWhatATruncatedFileHasLostFindsNothing)
{
    test::Bytes file = test::read_file(u"/music/song.txt");
    // About 2.7 of the 4 seconds remain, so 3.9 lies in the lost part and 0.5 in what is left.
    file.resize(file.size() * 2 / 3);
    test::write_file(u"/truncated", file);
    const auto truncated = create_play_chain(u"/truncated");

    truncated->file_reader().seek_time(3.9);
    EXPECT_TRUE(truncated->pcm_provider().read(100).data.empty());
    // Having found nothing must not leave the chain stuck at its end. A tenth of a second into the
    // rest is 0.6 in the sweep.
    truncated->file_reader().seek_time(0.5);
    EXPECT_NEAR(test::sweep_time_at(pull_all(truncated->pcm_provider()), 0.1), 0.6, 0.1);
}

TEST(CreatePlayChainTest, GivesNothingForAFileThatIsNotAudio)
{
    const test::TemporaryStorage storage;
    EXPECT_EQ(create_play_chain(u"/missing.mp3"), nullptr);
    for (const std::string_view start : {"Some text", "RIFF", "OggS", "MPCK", "MP+", "ID3"}) {
        test::Bytes file(start.begin(), start.end());
        EXPECT_EQ(open(file), nullptr) << start;
        // The first try has a file that stops right after its signature; this one fills it up with
        // zeros, so there is enough to read but nothing valid.
        file.resize(30'000);
        EXPECT_EQ(open(file), nullptr) << start;
    }
}

TEST(CreatePlayChainTest, FramesOfMpegAudioInAFileOfAnotherFormatMakeNoMp3File)
{
    const test::TemporaryStorage storage;
    const test::Bytes frames = test::build_sweep_file(AudioFormat::Mp3, 0.5);

    // As the format's documentation lays out a WAV file: "RIFF", the size of the rest, "WAVE", and
    // the chunks, each an id and a size. The format chunk begins with the format tag.
    const auto wav = [&](const test::ByteWriter& format) {
        test::ByteWriter body;
        // The RIFF size counts everything after itself, "WAVE" included, which is the size of the
        // body.
        body.text("WAVE").text("fmt ").u32(format.size()).bytes(format.result());
        // The LIST chunk puts bytes behind the audio that must count neither as length nor as
        // sound.
        body.text("data").u32(frames.size()).bytes(frames).text("LIST").u32(4).text("INFO");
        return test::ByteWriter().text("RIFF").u32(body.size()).bytes(body.result()).result();
    };
    const auto floating_point = [] {
        // The tag 3 stands for floating point; 8 bytes a frame at 44,100 Hz make the 352,800 bytes
        // a second.
        return test::ByteWriter().u16(3).u16(2).u32(44100).u32(352'800).u16(8).u16(32);
    };
    const auto mpeg = [](int format_tag) {
        test::ByteWriter format;
        format.u16(format_tag).u16(2).u32(44100).u32(16'000).u16(1).u16(0);
        // The 12 is the size of the extension that follows: 2 + 4 + 2 + 2 + 2 bytes.
        return format.u16(12).u16(1).u32(2).u16(417).u16(1).u16(1393);
    };
    test::ByteWriter extensible;
    // The 22 again counts what follows it: 2 + 4 bytes and a 16-byte identifier, which begins with
    // the same 3 as the tag of floating_point. The tag in front only refers to that identifier.
    extensible.u16(0xFFFE).u16(2).u32(44100).u32(352'800).u16(8).u16(32).u16(22).u16(32).u32(3);
    extensible.u32(3).u16(0).u16(0x10).bytes({0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});

    const auto behind = [&](std::string_view signature) {
        // Real frames follow shortly after the signature, so a search for MPEG frames would find
        // them; the signature must decide first.
        return test::ByteWriter().text(signature).zeros(100).bytes(frames).result();
    };
    const struct {
        const char* name;
        test::Bytes file;
    } others[] = {
        {"floating point", wav(floating_point())},
        {"extensible", wav(extensible)},
        {"Ogg", behind("OggS")},
        {"Musepack", behind("MPCK")},
        {"older Musepack", behind("MP+")},
    };
    for (const auto& other : others)
        EXPECT_EQ(open(other.file), nullptr) << other.name;

    for (const int mpeg_tag : {0x50, 0x55}) {
        const auto chain = open(wav(mpeg(mpeg_tag)));
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->format_name(), format_name_mp3);
        // An MP3 reader counts in bytes, and these are the bytes of the data chunk alone.
        EXPECT_EQ(chain->file_reader().length(), std::ssize(frames));
        // Decoding the bare frames gives the same count, so neither the header nor the LIST chunk
        // was taken for sound.
        EXPECT_EQ(pull_all(chain->pcm_provider()).frames(), test::sound_of_mp3(frames).frames());
    }
}

TEST(CreatePlayChainTest, AnEmptyFileIsAnMp3FileOfNoLength)
{
    const test::TemporaryStorage storage;
    const auto chain = open({});
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->format_name(), format_name_mp3);
    EXPECT_EQ(chain->file_reader().length_time(), 0);
    // Nothing has been pulled, so the 100 frames said to wait must not lead below 0.
    EXPECT_EQ(chain->audible_position(100), 0);
    EXPECT_TRUE(chain->pcm_provider().read(100).data.empty());
}

TEST(ChainedVorbisTest, PlaysTheLinksOfOneFormatAndEndsWhereAnotherBegins)
{
    const test::TemporaryStorage storage;
    const test::Sound first = test::sweep(1, 22050);
    const test::Sound second = test::sweep(0.5, 22050);

    // The links that are left out do not count toward the bit rate, however many bits they take.
    int played_bitrate = 0;
    {
        // The block closes this chain before open writes the next file to the same path.
        const auto other_end = open(test::chained_vorbis({first, second, test::sweep(0.2, 8000)}));
        ASSERT_NE(other_end, nullptr);
        played_bitrate = other_end->file_reader().bitrate();
    }
    EXPECT_GT(played_bitrate, 0);

    const auto chain =
        open(test::chained_vorbis({first, second, test::sweep(1, 44100, 2), second}));
    ASSERT_NE(chain, nullptr);
    FileReader& reader = chain->file_reader();
    EXPECT_EQ(reader.channels(), 1);
    EXPECT_EQ(reader.sample_rate(), 22050);
    EXPECT_EQ(reader.length(), first.frames() + second.frames());
    EXPECT_EQ(reader.bitrate(), played_bitrate);

    test::Sound played;
    // Read piece by piece, so that the format of each one can be checked; none may come from the
    // stereo link.
    for (PCMData pcm = chain->pcm_provider().read(5000); !pcm.data.empty();
         pcm = chain->pcm_provider().read(5000)) {
        ASSERT_EQ(pcm.channels, 1);
        ASSERT_EQ(pcm.sample_rate, 22050);
        append(played, pcm);
    }
    EXPECT_EQ(played.frames(), reader.length());
    EXPECT_EQ(reader.position(), reader.length());
    EXPECT_TRUE(reader.is_end());

    // The sweep begins again with the second link.
    EXPECT_NEAR(test::sweep_time_at(played, 0.7), 0.7, 0.04);
    EXPECT_NEAR(test::sweep_time_at(played, 1.2), 0.2, 0.04);

    // The target lies behind the border of the links: 1.25 in the file is 0.25 in the second
    // sweep.
    reader.seek(reader.time_to_units(1.25));
    EXPECT_EQ(reader.position(), reader.time_to_units(1.25));
    EXPECT_NEAR(test::sweep_time_at(pull_all(chain->pcm_provider()), 0), 0.25, 0.04);
    reader.seek(INT_MAX);
    EXPECT_EQ(reader.position(), reader.length());
    EXPECT_FALSE(reader.push_units(100));
}

// The two readers whose position is a sample frame.
class FrameExactChainTest : public PlayChainTest {};

INSTANTIATE_TEST_SUITE_P(, FrameExactChainTest,
                         testing::Values(AudioFormat::Vorbis, AudioFormat::Musepack),
                         [](const auto& info) { return test::name_of(info.param); });

TEST_P(FrameExactChainTest, ASeekLandsOnItsFrameAndDropsWhatWasDecodedBefore)
{
    EXPECT_EQ(reader.length(), sound.frames());
    EXPECT_LE(chain->pcm_provider().read(100'000).frame_count(), 8192);
    // A short read is meant to leave decoded frames waiting, which the seek must throw away.
    chain->pcm_provider().read(10);

    constexpr int target = 123'456;
    reader.seek(target);
    EXPECT_EQ(reader.position(), target);
    const test::Sound rest = pull_all(chain->pcm_provider());
    ASSERT_EQ(rest.frames(), sound.frames() - target);

    // One frame early or late would be up to 570 off.
    for (int i = 0; i < 4000; ++i)
        ASSERT_NEAR(rest.samples[i], sound.samples[2 * target + i], 250) << i;
}

} // namespace
} // namespace audio

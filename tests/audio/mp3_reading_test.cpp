/*
 * Checks how MP3 files are found, cut into frames, sought and decoded, and how their tags are
 * read. Small hand-made frames with a number inside show which frames the reader delivers, while
 * encoded sweeps run through the whole play chain and are compared with a separate decode of the
 * same bytes. The tests of the reader and the chain write their input to temporary storage, mostly
 * under one name, so a reader must be finished with before the next file is written. The parsing
 * of a header and the dithering are tested directly, without a file.
 */
#include "audio/mp3/file_reader_mp3.h"
#include "audio/mp3/frame_header.h"
#include "audio/mp3/id3v1.h"
#include "audio/mp3/mp3dec.h"
#include "audio/play_chain.h"
#include "tests/audio/stages.h"
#include "tests/support/audio_builder.h"
#include "tests/support/byte_writer.h"
#include "tests/support/bytes_read.h"
#include "tests/support/mp3_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <random>

namespace audio {
namespace {

using test::Bytes;
using test::ByteWriter;

class Mp3ReadingTest : public testing::Test {
protected:
    // Each call replaces the file at the same path, so what it returns names only the latest
    // content.
    static std::u16string_view written(const Bytes& file)
    {
        test::write_file(u"/song.mp3", file);
        return u"/song.mp3";
    }

    // A frame of 417 bytes at 128 kbit/s, which carries a number behind its header.
    static Bytes frame(int number)
    {
        // Four header bytes, one for the number and 412 zeros make the 417. The number has a
        // single byte, so it should stay below 256 where it is read back.
        return ByteWriter().bytes({0xFF, 0xFB, 0x90, 0x64}).u8(number).zeros(412).result();
    }

    // Reads from the reader's present position to the end, so a seek before the call decides which
    // number comes first.
    static std::vector<int> numbers_read(FileReaderMP3& reader)
    {
        std::vector<int> numbers;
        // A window may begin with bytes from before the frame that was asked for. They are
        // skipped, then the four header bytes, to reach the number.
        for (MP3Data window = reader.read(1); !window.data.empty(); window = reader.read(1))
            numbers.push_back(window.data.data()[window.after_seek.lead_in_bytes + 4]);
        EXPECT_TRUE(reader.is_end());
        return numbers;
    }

    // Builds the 128 bytes of an ID3v1 tag. The title is padded with spaces and cut at 30 bytes,
    // not characters. The album ends at its zero, so "junk" must not be read, and the zero before
    // the 7 marks that byte as the track number.
    static Bytes tag(std::string title)
    {
        title.resize(30, ' ');
        ByteWriter tag;
        tag.text("TAG").text(title).text("Artist").zeros(24).text("Al").zeros(1).text("junk");
        return tag.zeros(23).text("2006").text("Note").zeros(25).u8(7).u8(200).result();
    }

    // Where a decode that ran from the start has the cut, on a boundary of its frames. -1 when the
    // cut is not found there sample for sample.
    static int start_of(const test::Sound& cut, const test::Sound& whole, int frame_samples)
    {
        // Allows a difference of 1, as the dithering of the two decodes may not carry the same
        // remainder. Samples are interleaved, so the start is multiplied by the channels.
        const auto matches_at = [&](int start) {
            for (std::size_t i = 0; i < cut.samples.size(); ++i) {
                if (std::abs(cut.samples[i] - whole.samples[start * whole.channels + i]) > 1)
                    return false;
            }
            return true;
        };
        // The bound keeps the comparison inside the whole sound. An empty cut would match at 0, so
        // callers need a cut that holds samples.
        for (int start = 0; (start + cut.frames()) <= whole.frames(); start += frame_samples) {
            if (matches_at(start))
                return start;
        }
        return -1;
    }

    // An ID3v2.3 tag, laid out as its documentation has it: a size in 7-bit bytes, then a picture
    // frame. The picture holds frames of MPEG audio of another format.
    static Bytes id3v2_tag(int size)
    {
        // The tag's header and the picture frame's header take 10 bytes each. The size must be at
        // least 34, since the picture opens with 14 bytes of its own.
        const int picture_size = size - 20;
        ByteWriter picture;
        picture.u8(0).text("image/jpeg").u8(0).u8(3).u8(0);
        // Adds frames of 417 bytes while a whole one still fits, and zeros fill the rest. A reader
        // that searched the tag instead of skipping it would take these frames for the song.
        for (int i = 0; picture.size() + 417 <= picture_size; ++i)
            picture.bytes(frame(i));
        picture.zeros(picture_size - picture.size());

        ByteWriter tag;
        tag.text("ID3").u8(3).u8(0).u8(0);
        // The size leaves out the 10 bytes of the header. For 200,000 it is 199,990, which gives
        // 0, 12, 26 and 54 in groups of seven bits.
        for (const int shift : {21, 14, 7, 0})
            tag.u8((size - 10) >> shift & 0x7F);
        tag.text("APIC");
        // The frame's own size uses full bytes in this version of the tag, unlike the size of the
        // tag.
        for (const int shift : {24, 16, 8, 0})
            tag.u8(picture_size >> shift);
        return tag.u16(0).bytes(picture.result()).result();
    }

    test::TemporaryStorage storage;
};

TEST(Mp3FrameHeaderTest, TellsTheFormatAndSizeOfAFrame)
{
    const struct {
        Bytes bytes;
        // Version, layer, channels, sample rate, kbit/s, bytes and samples per frame, in the order
        // gathered below. At 128 kbit/s and 44,100 Hz, 1152 samples take 417.96 bytes, cut to 417,
        // or 418 with padding. In layer 1 sizes go in steps of four bytes, hence 176.
        std::array<int, 7> fields;
    } cases[] = {
        {{0xFF, 0xFB, 0x90, 0x64}, {1, 3, 2, 44100, 128, 417, 1152}},
        {{0xFF, 0xFB, 0x92, 0x64}, {1, 3, 2, 44100, 128, 418, 1152}},
        {{0xFF, 0xF3, 0x40, 0xC4}, {2, 3, 1, 22050, 32, 104, 576}},
        {{0xFF, 0xF5, 0x40, 0xC4}, {2, 2, 1, 22050, 32, 208, 1152}},
        {{0xFF, 0xFD, 0xEA, 0x04}, {1, 2, 2, 32000, 384, 1729, 1152}},
        {{0xFF, 0xFF, 0x52, 0x04}, {1, 1, 2, 44100, 160, 176, 384}},
        {{0xFF, 0xF7, 0xE4, 0x04}, {2, 1, 2, 24000, 256, 512, 384}},
        {{0xFF, 0xE3, 0x88, 0xC4}, {3, 3, 1, 8000, 64, 576, 576}},
    };
    for (const auto& c : cases) {
        const MP3FrameHeader h = parse_mp3_frame_header(c.bytes).value();
        EXPECT_EQ((std::array{static_cast<int>(h.version), h.layer, h.channels, h.sample_rate,
                              h.bitrate_kbps, h.frame_bytes, h.samples_per_frame}),
                  c.fields);
    }
    // Each word is the first header above with one byte changed, so a single bad field must be
    // enough to refuse it.
    for (const auto word : {0xFFDB9064, 0xFFF99064, 0xFFFB0064, 0xFFFBF064, 0xFFFB9C64})
        EXPECT_FALSE(is_mp3_frame_header(word)) << std::hex << word;
}

TEST_F(Mp3ReadingTest, DeliversEveryWholeFrameWhateverLiesBetween)
{
    // A valid header of a format unlike the stream's, with one byte behind it. The reader must
    // pass over it and find frame 3.
    const Bytes other_format = {0xFF, 0xF3, 0x40, 0xC4, 99};

    // The gaps put a header on every offset around the end of the reader's buffer.
    for (const int gap : {0, 3000, 9996, 9997, 9998, 9999, 10'000, 25'000}) {
        // A gap of 9,997 puts the four header bytes of frame 1 across offset 10,000. The same gap
        // before the later frames moves those as well.
        ByteWriter file;
        file.zeros(gap).bytes(frame(1)).bytes(frame(2)).zeros(gap).bytes(other_format);
        file.bytes(frame(3)).bytes(frame(4));
        {
            // The block ends this reader before the shorter file is written under the same name.
            FileReaderMP3 reader(written(file.result()));
            EXPECT_EQ(numbers_read(reader), (std::vector{1, 2, 3, 4})) << gap;
            reader.seek(0);
            EXPECT_EQ(numbers_read(reader), (std::vector{1, 2, 3, 4})) << gap;
            // Positions count from the first frame, not from the start of the file. Position 1
            // lies inside frame 1, so reading goes on with frame 2 whatever the gap.
            reader.seek(1);
            EXPECT_EQ(numbers_read(reader), (std::vector{2, 3, 4})) << gap;
        }
        // One byte is missing from frame 4, which must then be left out rather than delivered in
        // part.
        FileReaderMP3 cut_short(written({file.result().begin(), file.result().end() - 1}));
        EXPECT_EQ(numbers_read(cut_short), (std::vector{1, 2, 3})) << gap;
    }
}

TEST_F(Mp3ReadingTest, TheWindowIsPaddedWithZerosAtTheEndOfTheFile)
{
    FileReaderMP3 reader(written(ByteWriter().bytes(frame(1)).bytes(frame(2)).result()));
    reader.read(1);
    const MP3Data last = reader.read(1);
    EXPECT_EQ(last.frame_size, 417);
    // The window is 2000 bytes long, so 1583 zeros follow the last frame.
    EXPECT_EQ(bytes_of(last.data), ByteWriter().bytes(frame(2)).zeros(2000 - 417).result());
    // At 128 kbit/s a second takes 16,000 bytes, and 1,000,000 / 16,000 is 62.5.
    EXPECT_EQ(reader.units_to_time(1'000'000), 62.5);
}

TEST_F(Mp3ReadingTest, HeadersThatDoNotFollowEachOtherAreNoStream)
{
    // A stream needs a second header of the same kind exactly where the first frame ends. Here it
    // is absent, one byte late, or of another format.
    const Bytes apart = ByteWriter().bytes(frame(1)).zeros(1).bytes(frame(2)).result();
    const Bytes unlike = ByteWriter().bytes(frame(1)).bytes({0xFF, 0xFB, 0x94, 0x64, 0}).result();
    for (const Bytes& file : {frame(1), apart, unlike})
        EXPECT_FALSE(FileReaderMP3(written(file)).is_open());
}

TEST_F(Mp3ReadingTest, DecodesEveryFrameAsLibmadDoesAloneExceptAt12000Hz)
{
    for (const int rate : {8000, 12000, 22050, 48000}) {
        const Bytes file = test::encode_mp3(test::sweep(0.5, rate, 2), 128);
        const test::Sound played = pull_all(create_play_chain(written(file))->pcm_provider());
        // At 12,000 Hz the chain is still created but must yield no samples, hence the empty
        // sound.
        const test::Sound expected = rate == 12000 ? test::Sound{} : test::sound_of_mp3(file);
        // Equal sizes are asserted first, because the loop indexes both sounds by the length of
        // one.
        ASSERT_EQ(played.samples.size(), expected.samples.size()) << rate;
        for (std::size_t i = 0; i < played.samples.size(); ++i)
            ASSERT_NEAR(played.samples[i], expected.samples[i], 1) << rate << " Hz, sample " << i;
    }
}

TEST_F(Mp3ReadingTest, WhatWasDecodedBeforeASeekLeavesNoTrace)
{
    // Loud noise leaves the decoder's reservoir and filters unlike anything in the quiet tone.
    test::Sound sound = test::sweep(2, 44100, 1, 0.02);
    std::minstd_rand random;
    // The noise begins at about 1.5 s, well behind the position sought below. The sound is mono,
    // so frames and samples have the same index.
    for (int i = 66'000; i < sound.frames(); ++i)
        sound.samples[i] = static_cast<std::int16_t>(random());
    const auto chain = create_play_chain(written(test::encode_mp3(sound, 64)));

    chain->file_reader().seek_time(0.5);
    const test::Sound first = pull_all(chain->pcm_provider());
    // The first pull ran through the noise to the end, so this seek meets a decoder full of it.
    // The result must still be the same to the sample.
    chain->file_reader().seek_time(0.5);
    EXPECT_TRUE(pull_all(chain->pcm_provider()).samples == first.samples);
    EXPECT_GT(first.seconds(), 1.4);
}

TEST_F(Mp3ReadingTest, ACutBeginsAtItsMarkAsADecodeFromTheStartHasIt)
{
    // At 22,050 Hz the frames are short, and a frame's data may begin several frames back.
    const struct {
        int rate;
        int channels;
        int kbps;
    } formats[] = {{44100, 2, 128}, {22050, 1, 32}};
    for (const auto& format : formats) {
        const Bytes file =
            test::encode_mp3(test::sweep(6, format.rate, format.channels), format.kbps);
        const test::Sound whole = test::sound_of_mp3(file);
        // Samples per frame, from the count of frames in the file: start_of looks only at these
        // boundaries.
        const int frame_samples =
            whole.frames() / static_cast<int>(test::decode_mp3(file).frame_bytes.size());
        const auto chain = create_play_chain(written(file));
        ASSERT_NE(chain, nullptr);

        for (int i = 0; i < 12; ++i) {
            // The marks run from 0.1 s to 5.27 s, so a quarter of a second always fits behind them
            // in the six seconds.
            const double mark = 0.1 + 0.47 * i;

            // From somewhere else, which leaves the decoder with frames that it has not handed out.
            chain->file_reader().seek_time(5.9 - mark);
            chain->pcm_provider().read(100);
            chain->file_reader().seek_time(mark);

            const test::Sound cut = pull_frames(chain->pcm_provider(), format.rate / 4);
            const int start = start_of(cut, whole, frame_samples);
            ASSERT_GE(start, 0) << format.rate << " Hz, " << mark << " s";
            // A frame lasts about 26 ms in both formats, so the tolerance is little more than one
            // frame.
            EXPECT_NEAR(1.0 * start / whole.sample_rate, mark, 0.03) << format.rate << " Hz";
        }
    }
}

TEST_F(Mp3ReadingTest, TagsAroundTheFramesAreNoPartOfTheSong)
{
    const Bytes song = test::encode_mp3(test::sweep(12, 22050), 32);
    ByteWriter file;
    file.bytes(id3v2_tag(200'000)).bytes(song).bytes(tag("Behind"));
    const auto chain = create_play_chain(written(file.result()));
    ASSERT_NE(chain, nullptr);
    FileReader& reader = chain->file_reader();

    // Neither tag counts towards the length, which is in bytes of MPEG frames. Counting the
    // 200,000 bytes in front would also spoil the time and the seek below.
    EXPECT_EQ(reader.length(), std::ssize(song));
    EXPECT_NEAR(reader.length_time(), 12, 0.1);
    EXPECT_EQ(chain->display_name(), u"Behind");

    reader.seek_time(4);
    // The pitch of a sweep tells the time, so the sound itself shows that the seek came out near 4
    // s.
    EXPECT_NEAR(test::sweep_time_at(pull_frames(chain->pcm_provider(), 22050), 0), 4, 0.15);
    reader.seek(0);
    EXPECT_EQ(pull_all(chain->pcm_provider()).frames(), test::sound_of_mp3(song).frames());

    // A tag of another kind, and a last frame cut short.
    const Bytes other_tag = ByteWriter().bytes(song).text("APETAGEX").zeros(300).result();
    EXPECT_EQ(FileReaderMP3(written(other_tag)).length(), std::ssize(song));
    // 50 bytes are less than a frame, so only the last one is broken, and the length must be the
    // sum of the whole ones.
    const Bytes cut_short(song.begin(), song.end() - 50);
    const std::vector<int> whole_frames = test::decode_mp3(cut_short).frame_bytes;
    EXPECT_EQ(FileReaderMP3(written(cut_short)).length(),
              std::accumulate(whole_frames.begin(), whole_frames.end(), 0));
}

TEST_F(Mp3ReadingTest, TheFirstFrameIsLookedForOnlyNearTheStart)
{
    const Bytes song = test::encode_mp3(test::sweep(0.5, 22050), 32);
    const struct {
        int tag;
        int junk;
        bool opens;
    } cases[] = {{0, 1'000'000, true}, {1'500'000, 1'000'000, true}, {0, 1'100'000, false}};
    // The search starts behind the tag: 1,500,000 bytes of tag do not use up the limit, which lies
    // between 1,000,000 and 1,100,000 bytes of junk.
    for (const auto& c : cases) {
        ByteWriter file;
        file.bytes(c.tag > 0 ? id3v2_tag(c.tag) : Bytes{}).zeros(c.junk).bytes(song);
        EXPECT_EQ(FileReaderMP3(written(file.result())).is_open(), c.opens)
            << c.tag << " " << c.junk;
    }

    // Sparse, so it takes no room on the disk. What is read is the megabyte that the MP3 reader
    // searches, and the little that the readers of the other formats look at before they refuse it.
    test::write_file(u"/zeros.mp3", Bytes{});
    // The cast comes before the shift, since 5 GiB does not fit an int.
    std::filesystem::resize_file(test::host_path(u"/zeros.mp3"), std::uintmax_t{5} << 30);
    const std::int64_t before = test::bytes_read();
    EXPECT_EQ(create_play_chain(u"/zeros.mp3"), nullptr);
    EXPECT_LT(test::bytes_read() - before, 1'200'000);
}

TEST(DitherTest, CarriesCutBitsOnButNotWhatWasClipped)
{
    // The calls share this remainder, so their order matters. A 16-bit step is 0x2000: the first
    // 0x1000 gives 0 and leaves half a step, and the second completes it and gives 1.
    mad_fixed_t error = 0;
    EXPECT_EQ(mp3dec::dither(0x08000000, error), 16384);
    EXPECT_EQ(mp3dec::dither(0x1000, error), 0);
    EXPECT_EQ(mp3dec::dither(0x1000, error), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mp3dec::dither(MAD_F_MAX, error), 32767);
    // Had the clipped part been carried on, silence after the loud samples would not come out as
    // 0.
    EXPECT_EQ(mp3dec::dither(0, error), 0);
    EXPECT_EQ(mp3dec::dither(MAD_F_MIN, error), -32768);
    EXPECT_EQ(mp3dec::dither(0, error), 0);
}

TEST_F(Mp3ReadingTest, TheLastTagNamesTheChain)
{
    ByteWriter file;
    file.bytes(frame(1)).bytes(frame(2)).bytes(tag("Earlier")).bytes(tag("茉莉花 1"));
    const ID3v1Tag read = read_id3v1(written(file.result())).value();
    EXPECT_EQ((std::vector{read.artist, read.album, read.year, read.comment}),
              (std::vector<std::u16string>{u"Artist", u"Al", u"2006", u"Note"}));
    EXPECT_EQ(read.track, 7);
    EXPECT_EQ(read.genre, 200);
    EXPECT_EQ(create_play_chain(written(file.result()))->display_name(), u"茉莉花 1");

    // The new tag is appended behind the other two. Its title is blank, so the file's name is
    // used, not the title of an earlier tag.
    EXPECT_EQ(create_play_chain(written(file.bytes(tag("")).result()))->display_name(),
              u"song.mp3");
    // These are 127 bytes, one short of a tag, so the last 128 bytes of the file do not begin with
    // "TAG".
    EXPECT_FALSE(read_id3v1(written(file.text("TAG").zeros(124).result())));
}

TEST_F(Mp3ReadingTest, WhatIsHeardIsFoundInAFileWhoseBitRateVaries)
{
    const test::Sound second = test::sweep(1, 44'100);
    const Bytes lean = test::encode_mp3(second, 64);
    const Bytes rich = test::encode_mp3(second, 256);
    const auto chain = create_play_chain(written(ByteWriter().bytes(lean).bytes(rich).result()));
    pull_all(chain->pcm_provider());

    // The whole file is decoded, but as many frames as the rich half holds are still to be heard,
    // so the position is where the lean half ends. That is about 8,000 of 40,000 bytes, where an
    // average bit rate would give 20,000.
    EXPECT_EQ(chain->audible_position(test::sound_of_mp3(rich).frames()), std::ssize(lean));
}

} // namespace
} // namespace audio

/*
 * Feeds PCM in differently cut payloads through EncoderMP3 and compares the joined result, byte
 * for byte, with that of test::encode_mp3, then sends MP3 pieces through FileWriterMP3 and reads
 * the stored file back. A Recorder behind the encoder collects what it delivers, so it is
 * connected before the first on_data. The writer tests begin with a file of known contents, which
 * tells overwriting, appending and deleting apart.
 */
#include "audio/mp3/encoder_mp3.h"
#include "audio/mp3/file_writer_mp3.h"
#include "platform/storage/storage_faults.h"
#include "tests/audio/stages.h"
#include "tests/support/audio_builder.h"
#include "tests/support/byte_writer.h"
#include "tests/support/wav_builder.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

using test::Bytes;

// Through the stage, in payloads of `piece` frames.
Bytes encode(const test::Sound& sound, int bits, int kbps, int piece)
{
    EncoderMP3 encoder(kbps * 1000);
    const Recorder recorder(encoder);
    PCMData rest = {buffer_of(test::pcm_wav(sound, bits).data), sound.channels, bits,
                    sound.sample_rate};
    while (!rest.data.empty())
        encoder.on_data(rest.take_front(piece));
    // The encoder may still hold frames here, so the payloads are complete only after the flush.
    encoder.flush();
    EXPECT_TRUE(encoder.is_ok());

    test::ByteWriter stream;
    for (const MP3Data& mp3 : recorder.payloads)
        stream.bytes(bytes_of(mp3.data));
    return stream.result();
}

TEST(EncoderMP3Test, EncodesEveryFrameWhateverItsWidthAndHoweverItIsCut)
{
    for (const int channels : {1, 2}) {
        // Samples that every width holds exactly, and channels that differ.
        test::Sound sound = test::sweep(0.3, 22050, channels);
        // Halves every second sample and clears the low byte: 1000 at an odd index becomes 500,
        // then 500 / 256 * 256 = 256. In stereo the odd indices are the second channel.
        for (int i = 0; std::int16_t & sample : sound.samples)
            sample = static_cast<std::int16_t>(sample / (i++ % 2 + 1) / 256 * 256);
        const Bytes expected = test::encode_mp3(sound, 64);

        for (const auto& [bits, piece] : {std::pair(8, 1), {16, 576}, {24, 577}, {32, 100'000}})
            EXPECT_TRUE(encode(sound, bits, 64, piece) == expected) << channels << " x " << bits;
    }
}

TEST(EncoderMP3Test, LosesNothingWhenFewSamplesMakeManyFrames)
{
    for (const int rate : {100, 1000, 4001, 8000}) {
        // The duration is chosen to give 1,200 frames at each rate: 12 seconds at 100 Hz, 0.15 at
        // 8,000.
        const test::Sound sound = test::sweep(1200.0 / rate, rate);
        EXPECT_TRUE(encode(sound, 16, 64, 5000) == test::encode_mp3(sound, 64)) << rate;
    }
}

TEST(EncoderMP3Test, IgnoresWhatItCannotTakeAndReportsAnEncoderThatFails)
{
    const std::vector<std::int16_t> samples(6000);
    EncoderMP3 encoder(33'000);
    const Recorder recorder(encoder);
    // Empty PCM, three channels and a rate of 0 are passed over without counting as failures; the
    // bit rate of 33,000 does harm only when the first usable PCM arrives.
    for (const PCMData& pcm : {PCMData{}, make_pcm(samples, 3, 8000), make_pcm(samples, 1, 0)})
        encoder.on_data(pcm);
    EXPECT_TRUE(encoder.is_ok());

    encoder.on_data(make_pcm(samples, 1, 8000));
    EXPECT_FALSE(encoder.is_ok());
    EXPECT_EQ(encoder.flush(), 0);
    EXPECT_TRUE(recorder.payloads.empty());
}

class FileWriterMP3Test : public testing::Test {
protected:
    static constexpr char16_t path[] = u"/out/tone.mp3";

    FileWriterMP3Test() { test::write_file(path, "old"); }

    static MP3Data piece(int size, std::uint8_t value)
    {
        return {buffer_of(Bytes(size, value)), size};
    }

    test::TemporaryStorage storage;
};

TEST_F(FileWriterMP3Test, WritesInOrderAndStopsAtTheFirstWriteThatFails)
{
    const Bytes whole = test::ByteWriter()
                            .bytes(Bytes(120'000, 1))
                            .bytes(Bytes(10, 2))
                            .bytes(Bytes(130'000, 3))
                            .bytes(Bytes(5, 4))
                            .result();
    // What the file holds when the second, third, fourth or fifth write fails. The two pieces of
    // 60,000 bytes go out as one write, so the whole takes four; the fifth never happens, and only
    // that round ends with is_ok.
    const std::size_t kept_before_write[] = {120'000, 120'010, 250'010, whole.size()};
    for (int write = 2; const std::size_t kept : kept_before_write) {
        platform::StorageFaults faults;
        faults.fail_write(write++);
        FileWriterMP3 writer(path);
        for (const MP3Data& mp3 :
             {piece(60'000, 1), piece(60'000, 1), piece(10, 2), piece(130'000, 3), piece(5, 4)})
            writer.on_data(mp3);
        writer.close();

        EXPECT_EQ(writer.is_ok(), kept == whole.size());
        EXPECT_TRUE(test::read_file(path) == Bytes(whole.begin(), whole.begin() + kept)) << kept;
    }
}

TEST_F(FileWriterMP3Test, AppendsBehindWhatIsThere)
{
    {
        FileWriterMP3 writer(path, FileWriterMP3::Mode::Append);
        writer.on_data(piece(2, '!'));
        // The count includes the three bytes of "old".
        EXPECT_EQ(writer.bytes_written(), 5);
    }
    EXPECT_EQ(test::read_text_file(path), "old!!");
}

TEST_F(FileWriterMP3Test, DeletesAFileThatStaysEmptyButNoneThatItCouldNotOpen)
{
    {
        // While this handle is open the writer cannot open the file, and a writer that failed to
        // open must leave it alone. The block ends the handle before the next writer tries.
        const os::File in_use(path, os::OpenMode::Read);
        EXPECT_FALSE(FileWriterMP3(path).is_ok());
    }
    EXPECT_EQ(test::read_text_file(path), "old");

    // The temporary writer is destroyed at the end of this statement without having written a
    // byte, which removes the file.
    EXPECT_TRUE(FileWriterMP3(path).is_ok());
    EXPECT_TRUE(test::names_in(u"/out").empty());
}

} // namespace
} // namespace audio

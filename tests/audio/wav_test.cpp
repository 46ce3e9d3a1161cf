#include "audio/play_chain.h"
#include "audio/wav/decoder_adpcm.h"
#include "audio/wav/decoder_gsm.h"
#include "audio/wav/file_reader_wav_coded.h"
#include "audio/wav/file_reader_wav_pcm.h"
#include "tests/audio/stages.h"
#include "tests/support/byte_writer.h"
#include "tests/support/wav_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace audio {
namespace {

using test::WavFile;
using Samples = std::vector<std::int16_t>;

// Syllables of a voice at 8000 Hz: a buzz at the pitch of speech through the resonances of a vowel,
// with a sudden onset. A syllable begins every 0.32 s and falls silent 80 ms before the next.
test::Sound speech(double seconds)
{
    constexpr int rate = 8000;
    constexpr std::array<std::array<double, 3>, 5> vowels = {{{730, 1090, 2440},
                                                              {270, 2290, 3010},
                                                              {300, 870, 2240},
                                                              {530, 1840, 2480},
                                                              {570, 840, 2410}}};
    const int length = static_cast<int>(seconds * rate);
    std::vector<double> voice(length);
    double phase = 0;
    for (int syllable = 0; syllable * 2560 < length; ++syllable) {
        std::array<std::array<double, 2>, 3> memory{};
        for (int i = 0; i < 1920 && syllable * 2560 + i < length; ++i) {
            const double pitch = 110 + 30 * std::sin(syllable + i / 700.0);
            phase += pitch / rate;
            double value = phase >= 1 ? 1 : 0;
            phase -= std::floor(phase);
            for (int f = 0; f < 3; ++f) {
                const double radius = std::exp(-std::numbers::pi * 100 / rate);
                const double angle = 2 * std::numbers::pi * vowels[syllable % 5][f] / rate;
                auto& [last, before] = memory[f];
                value = value + 2 * radius * std::cos(angle) * last - radius * radius * before;
                before = std::exchange(last, value);
            }
            const double envelope = std::min({1.0, i / 40.0, (1920 - i) / 320.0});
            voice[syllable * 2560 + i] = value * envelope;
        }
    }
    double peak = 0;
    for (const double value : voice)
        peak = std::max(peak, std::abs(value));
    test::Sound sound = {{}, 1, rate};
    for (const double value : voice)
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(value / peak * 16000)));
    return sound;
}

class WavTest : public testing::Test {
protected:
    static std::u16string_view written(const test::Bytes& file)
    {
        test::write_file(u"/sound.wav", file);
        return u"/sound.wav";
    }

    static bool opens(const test::Bytes& file)
    {
        const std::u16string_view path = written(file);
        return FileReaderWAVPCM(path).is_open() || FileReaderWAVADPCM(path).is_open() ||
               FileReaderWAVGSM(path).is_open();
    }

    static Samples decode_adpcm(const test::Bytes& block, int channels)
    {
        const int size = static_cast<int>(block.size());
        test::Sound sound;
        append(sound, DecoderADPCM().decode({buffer_of(block), channels, 4, 8000, size}));
        return sound.samples;
    }

    test::TemporaryStorage storage;
    const test::Sound mono = test::sweep(2, 8000);
    const WavFile pcm = test::pcm_wav(test::sweep(2, 8000, 2));
    const WavFile adpcm = test::adpcm_wav(mono);
    const WavFile gsm = test::gsm_wav(mono);
    const WavFile extensible = test::extensible_pcm_wav(test::sweep(2, 8000, 2), 24, 24);
};

TEST_F(WavTest, PcmComesInItsOwnWidthFromBehindOtherChunks)
{
    for (const int bits : {8, 16, 24, 32}) {
        WavFile wav = test::pcm_wav(mono, bits);
        wav.samples_per_block = 1; // lengthens the format chunk
        wav.other_chunks = test::riff_chunk("LIST", {'d', 'a', 't'});
        const test::Bytes trailer = test::riff_chunk("id3 ", {1, 2, 3, 4});

        FileReaderWAVPCM reader(
            written(test::ByteWriter().bytes(wav.bytes()).bytes(trailer).result()));
        const PCMData all = reader.read(1'000'000'000);
        EXPECT_EQ(all.bits_per_sample, bits);
        EXPECT_EQ(bytes_of(all.data), wav.data);
        EXPECT_EQ(reader.bitrate(), 8000 * bits);
    }
}

TEST_F(WavTest, PcmInTheExtensibleLayoutIsPcm)
{
    // Written from the layout's documentation: two frames of 24-bit stereo at 48 kHz, with front
    // left and front right as the speakers.
    const test::Bytes by_hand = {'R',  'I',  'F',  'F',  72,   0,    0,    0,    'W',  'A',
                                 'V',  'E',  'f',  'm',  't',  ' ',  40,   0,    0,    0,
                                 0xFE, 0xFF, 2,    0,    0x80, 0xBB, 0,    0,    0x00, 0x65,
                                 0x04, 0,    6,    0,    24,   0,             // basic fields
                                 22,   0,    24,   0,    3,    0,    0,    0, // bits, speakers
                                 1,    0,    0,    0,    0,    0,    0x10, 0,    0x80, 0,
                                 0,    0xAA, 0,    0x38, 0x9B, 0x71, // PCM
                                 'd',  'a',  't',  'a',  12,   0,    0,    0,    0x56, 0x34,
                                 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80};
    const auto chain = create_play_chain(written(by_hand));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->format_name(), format_name_pcm);
    const FileReader& reader = chain->file_reader();
    EXPECT_EQ(reader.channels(), 2);
    EXPECT_EQ(reader.sample_rate(), 48000);
    EXPECT_EQ(reader.bits_per_sample(), 24);
    EXPECT_EQ(reader.length(), 12);
    EXPECT_EQ(pull_all(chain->pcm_provider()).samples, (Samples{0x1234, -1, 0x7FFF, -0x8000}));

    // Fewer valid bits than the container holds, and more channels than two.
    const struct {
        int bits;
        int valid_bits;
        int channels;
    } cases[] = {{24, 20, 1}, {32, 24, 6}, {16, 16, 3}, {8, 8, 2}};
    for (const auto& [bits, valid_bits, channels] : cases) {
        const WavFile wav =
            test::extensible_pcm_wav(test::sweep(0.5, 8000, channels), bits, valid_bits);
        FileReaderWAVPCM file(written(wav.bytes()));
        ASSERT_TRUE(file.is_open()) << bits << " bits, " << channels << " channels";
        EXPECT_EQ(file.channels(), channels);
        EXPECT_EQ(file.bits_per_sample(), bits);
        EXPECT_EQ(bytes_of(file.read(1'000'000).data), wav.data);
    }
}

TEST_F(WavTest, PcmMovesInWholeFrames)
{
    FileReaderWAVPCM reader(written(pcm.bytes()));
    const Recorder recorder(reader);
    reader.seek(10);
    EXPECT_EQ(reader.position(), 8);
    EXPECT_TRUE(reader.push_units(3));
    EXPECT_TRUE(reader.push_units(40'007));
    EXPECT_EQ(recorder.sizes(), (std::vector{20'000, 20'000, 4}));
    EXPECT_EQ(reader.position(), 40'012);
}

TEST_F(WavTest, CodedFilesCountWholeBlocksAndPushAFewAtATime)
{
    {
        FileReaderWAVADPCM reader(written(adpcm.bytes()));
        const Recorder recorder(reader);
        EXPECT_EQ(reader.frames_per_block(), 1012);
        EXPECT_EQ(reader.length(), 15);
        EXPECT_TRUE(reader.push_units(12));
        EXPECT_EQ(recorder.sizes(), (std::vector{5 * 512, 5 * 512, 2 * 512}));
    }
    FileReaderWAVGSM reader(written(gsm.bytes()));
    const Recorder recorder(reader);
    EXPECT_EQ(reader.length(), 50);
    EXPECT_TRUE(reader.push_units(25));
    EXPECT_EQ(recorder.sizes(), (std::vector{650, 650, 325}));

    DecoderGSM decoder;
    connect(reader, &decoder);
    EXPECT_EQ(decoder.read(1000).frame_count(), 1000);
    EXPECT_EQ(decoder.pending_frames(), 1240);
}

TEST_F(WavTest, ALengthIsLimitedToTheWholeBlocksThatTheFileHolds)
{
    for (WavFile wav : {pcm, adpcm, gsm}) {
        wav.claimed_data_size = 0xFFFFFFFF;
        if (wav.fact_samples)
            wav.fact_samples = 0xFFFFFFFF;
        wav.data.resize(4 * wav.block_align - 1);

        const auto chain = create_play_chain(written(wav.bytes()));
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->file_reader().length(), wav.fact_samples ? 3 : 3 * wav.block_align);
        EXPECT_EQ(pull_all(chain->pcm_provider()).frames(), 3 * wav.samples_per_block.value_or(1));
        EXPECT_TRUE(chain->file_reader().is_end());
    }
}

TEST_F(WavTest, AHeaderThatCannotDescribeAudioIsRefused)
{
    const struct {
        const char* name;
        const WavFile& sound;
        void (*spoil)(WavFile&);
    } cases[] = {
        {"floating point", pcm, [](WavFile& w) { w.format_tag = 3; }},
        {"extensible without its extension", pcm, [](WavFile& w) { w.format_tag = 0xFFFE; }},
        {"extensible of floating point", extensible,
         [](WavFile& w) { w.extensible->sub_format = test::sub_format_of(3); }},
        {"extensible of ADPCM", extensible,
         [](WavFile& w) { w.extensible->sub_format = test::sub_format_of(2); }},
        {"extensible of another family", extensible,
         [](WavFile& w) { w.extensible->sub_format.back() ^= 1; }},
        {"more valid bits than held", extensible,
         [](WavFile& w) { w.extensible->valid_bits = 25; }},
        {"extension that says it is short", extensible,
         [](WavFile& w) { w.extensible->size = 21; }},
        {"extension cut short", extensible,
         [](WavFile& w) { w.extensible->sub_format.resize(15); }},
        {"no channels", pcm, [](WavFile& w) { w.channels = w.block_align = 0; }},
        {"too many channels", pcm, [](WavFile& w) { w.block_align = 2 * (w.channels = 256); }},
        {"no rate", pcm, [](WavFile& w) { w.sample_rate = 0; }},
        {"rate of 2^31", pcm, [](WavFile& w) { w.sample_rate = 0x80000000; }},
        {"no bits", pcm, [](WavFile& w) { w.bits_per_sample = w.block_align = 0; }},
        {"64 bits", pcm, [](WavFile& w) { w.block_align = (w.bits_per_sample = 64) / 4; }},
        {"frame of another size", pcm, [](WavFile& w) { w.block_align = 3; }},
        {"chunk that leads back", pcm,
         [](WavFile& w) { w.other_chunks = test::ByteWriter().text("LIST").u32(-8).result(); }},
        {"three channels", adpcm, [](WavFile& w) { w.block_align *= w.channels = 3; }},
        {"8 bits", adpcm, [](WavFile& w) { w.bits_per_sample = 8; }},
        {"six predictors", adpcm, [](WavFile& w) { w.predictors = 6; }},
        {"no fact chunk", adpcm, [](WavFile& w) { w.fact_samples.reset(); }},
        {"empty blocks", adpcm, [](WavFile& w) { w.samples_per_block = 0; }},
        {"overfull blocks", adpcm, [](WavFile& w) { w.samples_per_block = 1013; }},
        {"block within its header", adpcm,
         [](WavFile& w) { w.block_align = 6, w.samples_per_block = 1; }},
        {"stereo", gsm, [](WavFile& w) { w.channels = 2; }},
        {"16 kHz", gsm, [](WavFile& w) { w.sample_rate = 16000; }},
        {"single frames", gsm, [](WavFile& w) { w.samples_per_block = 160; }},
        {"short blocks", gsm, [](WavFile& w) { w.block_align = 64; }},
    };
    for (const auto& c : cases) {
        WavFile wav = c.sound;
        c.spoil(wav);
        EXPECT_FALSE(opens(wav.bytes())) << c.name;
    }
}

TEST_F(WavTest, AFileOpensOnlyWithItsWholeHeader)
{
    for (WavFile wav : {pcm, extensible, adpcm, gsm}) {
        wav.data.clear();
        test::Bytes header = wav.bytes();
        EXPECT_TRUE(opens(header));
        while (!header.empty()) {
            header.pop_back();
            EXPECT_FALSE(opens(header)) << header.size();
        }
    }
}

TEST_F(WavTest, AGsmCutBeginsAsTheSoundDoesThereOnBothPasses)
{
    constexpr int blocks_per_syllable = 8;
    constexpr int frames_measured = 400; // 50 ms
    for (const test::Sound& source : {test::sweep(5, 8000), speech(5)}) {
        const auto chain = create_play_chain(written(test::gsm_wav(source).bytes()));
        ASSERT_NE(chain, nullptr);
        FileReader& reader = chain->file_reader();
        Recorder<PCMData> recorder(chain->pcm_provider());

        // As a conversion does: two seconds from the start mark, then the same again.
        const auto cut_at = [&](int block) {
            recorder.payloads.clear();
            reader.seek(block);
            reader.push_units(50);
            test::Sound cut;
            for (const PCMData& pcm : recorder.payloads)
                append(cut, pcm);
            return cut;
        };
        const auto peak_of = [&](const std::vector<std::int16_t>& samples, int first) {
            int peak = 0;
            for (int i = first; i < first + frames_measured; ++i)
                peak = std::max(peak, std::abs(samples[i]));
            return peak;
        };

        // At the onsets of syllables, and in their middle.
        for (int i = 0; i < 12; ++i) {
            const int block = (2 + i / 2) * blocks_per_syllable + i % 2 * 3;
            const test::Sound first = cut_at(block);
            const test::Sound second = cut_at(block);
            EXPECT_TRUE(first.samples == second.samples) << block;

            const double ratio = 1.0 * peak_of(second.samples, 0) /
                                 peak_of(source.samples, block * GSMData::block_frames);
            EXPECT_LT(ratio, 1.2) << block;
            EXPECT_GT(ratio, 1 / 1.2) << block;
        }
    }
}

TEST_F(WavTest, AGsmCutGivesWhatAnUnbrokenDecodeGivesThere)
{
    // A decoder that has settled after its lead-in gives an unbroken decode's samples, or misses a
    // few by a step of rounding (by 16 at most, anywhere in this speech, after eight blocks). One
    // that has not is thousands off where a syllable goes on through the lead-in, since its
    // predictors still hold less than the voice: by 16,656 after three blocks, and 448 after five.
    constexpr int settled_difference = 256;
    constexpr int blocks_compared = 2;

    const test::Bytes file = test::gsm_wav(speech(5)).bytes();
    const auto whole = create_play_chain(written(file));
    ASSERT_NE(whole, nullptr);
    const test::Sound unbroken = pull_all(whole->pcm_provider());
    const auto chain = create_play_chain(written(file));
    FileReader& reader = chain->file_reader();
    Recorder<PCMData> recorder(chain->pcm_provider());

    // A syllable begins every eight blocks and is voiced for six of them.
    const struct {
        const char* name;
        int block;
    } places[] = {
        {"at an onset", 40},
        {"a block into a syllable", 65},
        {"three blocks in", 27},
        {"four blocks in", 20},
        {"four blocks in, later", 100},
        {"in the last voiced block", 37},
        {"in the silence after", 62},
        {"in the block before an onset", 39},
    };
    for (const auto& [name, block] : places) {
        recorder.payloads.clear();
        reader.seek(block);
        reader.push_units(blocks_compared);
        test::Sound cut;
        for (const PCMData& pcm : recorder.payloads)
            append(cut, pcm);
        ASSERT_GE(cut.frames(), blocks_compared * GSMData::block_frames) << name;

        int difference = 0;
        for (int i = 0; i < blocks_compared * GSMData::block_frames; ++i) {
            const int there = block * GSMData::block_frames + i;
            difference = std::max(difference, std::abs(cut.samples[i] - unbroken.samples[there]));
        }
        EXPECT_LE(difference, settled_difference) << name;
    }
}

TEST_F(WavTest, AdpcmDecodesAsWorkedOutByHand)
{
    // Predictor 1 continues the line through the last two samples. The step of 100 becomes 239
    // after a 7, then 214.
    EXPECT_EQ(decode_adpcm({1, 100, 0, 20, 0, 10, 0, 0x7F, 0x28}, 1),
              (Samples{10, 20, 730, 1201, 2100, 1463}));

    // The left channel holds its level and clips; the right one predicts silence.
    EXPECT_EQ(decode_adpcm({0, 2, 0, 0x40, 16, 0, 0, 0x70, 3, 0, 1, 0, 2, 0, 0x1E}, 2),
              (Samples{1, 2, 0x7000, 3, 32767, -32}));
}

TEST_F(WavTest, AdpcmFollowsTheSoundWithEveryPredictor)
{
    const test::Sound stereo = test::sweep(0.5, 22050, 2);
    const auto chain = create_play_chain(written(test::adpcm_wav(stereo).bytes()));
    const test::Sound played = pull_all(chain->pcm_provider());
    ASSERT_EQ(played.frames(), 10 * 1012);

    // The third predictor predicts nothing, so its blocks are coarse.
    for (int i = 0; i < 2 * played.frames(); ++i)
        ASSERT_NEAR(played.samples[i], stereo.samples[i], i / 2024 % 7 == 2 ? 7000 : 700) << i;
}

TEST_F(WavTest, ADamagedAdpcmBlockIsSilentOrClipped)
{
    EXPECT_EQ(decode_adpcm({0, 7, 16, 0, 16, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0x11}, 2), Samples(6));

    // Every one of these nibbles triples the step.
    test::Bytes runaway(500, 0x88);
    runaway[0] = 0;
    EXPECT_EQ(decode_adpcm(runaway, 1).back(), -32768);
}

} // namespace
} // namespace audio

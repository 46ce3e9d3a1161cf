/*
 * Builds WAV files from sounds, as plain or extensible PCM, Microsoft ADPCM or GSM. The builders
 * return a WavFile whose samples are already coded but whose header fields are still loose, and
 * bytes() then lays out the chunks from the fields as they stand, without checking them against
 * the data. The block coders share coded_wav for the header and in_whole_blocks for the padding.
 */
#include "tests/support/wav_builder.h"

#include "tests/support/byte_writer.h"

#include <gsm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <utility>

namespace test {

namespace {

// Weights of the last sample and the one before it, in 256ths: 512 and -256 carry on a straight
// line.
constexpr std::array<std::pair<int, int>, 7> adpcm_predictors = {
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// Codes one channel of a block of Microsoft ADPCM.
struct AdpcmChannel {
    int predictor = 0;
    // The size of one step, kept at 16 or more because nibble_for divides by it.
    int delta = 0;
    int last = 0;
    int before_last = 0;

    // Moves the state on by the decoded value, not by the sample, so that it stays in step with a
    // decoder. With predictor 1, last 100, before_last 80 and delta 16, sample 150 is predicted as
    // 120 and coded as 2 steps, and last becomes 152.
    int nibble_for(int sample)
    {
        // By the size of the step that was coded.
        constexpr int growth[] = {230, 230, 230, 230, 307, 409, 512, 614, 768};

        const auto [first, second] = adpcm_predictors[predictor];
        const int predicted = (last * first + before_last * second) >> 8;
        const auto wanted = static_cast<int>(std::lround(1.0 * (sample - predicted) / delta));
        const int steps = std::clamp(wanted, -8, 7);
        before_last = std::exchange(last, std::clamp(predicted + steps * delta, -32768, 32767));
        delta = std::max(delta * growth[std::abs(steps)] / 256, 16);
        return steps & 0x0F;
    }
};

void write_adpcm_block(ByteWriter& out, std::span<const std::int16_t> samples, int channels,
                       int predictor)
{
    std::vector<AdpcmChannel> state;
    for (int c = 0; c < channels; ++c) {
        const int delta =
            std::max(std::abs(samples[2 * channels + c] - samples[channels + c]) / 4, 16);
        // The first two frames go into the header uncoded, the second as `last` and the first as
        // `before_last`.
        state.push_back({predictor, delta, samples[channels + c], samples[c]});
        out.u8(predictor);
    }
    for (const auto field :
         {&AdpcmChannel::delta, &AdpcmChannel::last, &AdpcmChannel::before_last}) {
        for (const AdpcmChannel& channel : state)
            out.u16(channel.*field);
    }
    for (std::size_t i = 2 * channels; i < samples.size(); i += 2) {
        // For mono, front and back are the same state, so the high nibble must be coded in a
        // statement of its own before the low one. In stereo the left channel is high and the
        // right low.
        const int high = state.front().nibble_for(samples[i]);
        out.u8(high << 4 | state.back().nibble_for(samples[i + 1]));
    }
}

WavFile coded_wav(const Sound& sound, int format_tag, int block_align, int samples_per_block)
{
    // The fact count is taken before padding, which lets a reader drop the silence at the end.
    return {.format_tag = format_tag,
            .channels = sound.channels,
            .sample_rate = sound.sample_rate,
            .bytes_per_second = sound.sample_rate * block_align / samples_per_block,
            .block_align = block_align,
            .samples_per_block = samples_per_block,
            .fact_samples = sound.frames()};
}

std::vector<std::int16_t> in_whole_blocks(const Sound& sound, std::size_t block_samples)
{
    std::vector<std::int16_t> samples = sound.samples;
    // Rounds up: 700 samples in blocks of 320 become 960. An empty sound stays empty.
    samples.resize((samples.size() + block_samples - 1) / block_samples * block_samples);
    return samples;
}

} // namespace

Bytes riff_chunk(std::string_view id, const Bytes& body)
{
    // The size leaves out the pad byte: a body of 3 bytes gets one zero but still says 3.
    return ByteWriter().text(id).u32(std::ssize(body)).bytes(body).zeros(body.size() % 2).result();
}

Bytes WavFile::bytes() const
{
    ByteWriter format;
    format.u16(format_tag).u16(channels).u32(sample_rate).u32(bytes_per_second);
    format.u16(block_align).u16(bits_per_sample);
    // The extension's size counts what follows it: 2 bytes for the samples per block, or with 7
    // predictors 4 + 28 = 32.
    if (samples_per_block)
        format.u16(predictors == 0 ? 2 : 4 + 4 * predictors).u16(*samples_per_block);
    if (extensible) {
        format.u16(extensible->size).u16(extensible->valid_bits).u32(extensible->speakers);
        format.bytes(extensible->sub_format);
    }
    if (predictors > 0)
        format.u16(predictors);
    for (const auto& [first, second] : std::span(adpcm_predictors).first(predictors))
        format.u16(first).u16(second);

    ByteWriter body;
    body.text("WAVE").bytes(riff_chunk("fmt ", format.result())).bytes(other_chunks);
    if (fact_samples)
        body.text("fact").u32(4).u32(*fact_samples);
    // A claimed size changes this field alone; the RIFF size below counts the bytes really
    // written.
    body.text("data").u32(claimed_data_size.value_or(data.size())).bytes(data);
    return ByteWriter().text("RIFF").u32(body.size()).bytes(body.result()).result();
}

WavFile pcm_wav(const Sound& sound, int bits_per_sample)
{
    const int width = (bits_per_sample + 7) / 8;
    WavFile wav = {.channels = sound.channels,
                   .sample_rate = sound.sample_rate,
                   .bytes_per_second = std::int64_t{sound.sample_rate} * sound.channels * width,
                   .block_align = sound.channels * width,
                   .bits_per_sample = bits_per_sample};
    for (const int sample : sound.samples) {
        // Eight bits are unsigned around 128, so -32768 becomes 0. Wider samples are scaled to
        // fill their bytes, by 256 for 24 bits.
        const int value = width == 1 ? (sample >> 8) + 128 : sample * (1 << 8 * (width - 2));
        for (int byte = 0; byte < width; ++byte)
            wav.data.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
    }
    return wav;
}

WavFile extensible_pcm_wav(const Sound& sound, int bits_per_sample, int valid_bits)
{
    constexpr int extensible_tag = 0xFFFE;
    constexpr int pcm_tag = 1;
    WavFile wav = pcm_wav(sound, bits_per_sample);
    wav.format_tag = extensible_tag;
    wav.extensible = {.valid_bits = valid_bits,
                      .speakers = (1U << sound.channels) - 1,
                      .sub_format = sub_format_of(pcm_tag)};
    return wav;
}

Bytes sub_format_of(int format_tag)
{
    // As its documentation writes it: {0000tttt-0000-0010-8000-00AA00389B71}, the first three
    // groups little-endian.
    return ByteWriter()
        .u32(format_tag)
        .u16(0)
        .u16(0x0010)
        .bytes({0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        .result();
}

WavFile adpcm_wav(const Sound& sound, int block_bytes_per_channel)
{
    // The 7 header bytes of a channel hold two samples and the others two each: 512 bytes make 505
    // * 2 + 2 = 1012 frames.
    const int block_frames = (block_bytes_per_channel - 7) * 2 + 2;
    WavFile wav = coded_wav(sound, 2, block_bytes_per_channel * sound.channels, block_frames);
    wav.bits_per_sample = 4;
    wav.predictors = adpcm_predictors.size();

    // The blocks take the predictors in turn, so that a few of them try all.
    const std::size_t block_samples = block_frames * sound.channels;
    const std::vector<std::int16_t> samples = in_whole_blocks(sound, block_samples);
    ByteWriter data;
    for (int block = 0; block * block_samples < samples.size(); ++block) {
        write_adpcm_block(data, std::span(samples).subspan(block * block_samples, block_samples),
                          sound.channels, block % wav.predictors);
    }
    wav.data = data.result();
    return wav;
}

WavFile gsm_wav(const Sound& sound)
{
    constexpr int block_bytes = 65;
    constexpr int block_samples = 320;
    WavFile wav = coded_wav(sound, 49, block_bytes, block_samples);

    const std::unique_ptr<gsm_state, void (*)(gsm)> encoder(gsm_create(), gsm_destroy);
    int enabled = 1;
    gsm_option(encoder.get(), GSM_OPT_WAV49, &enabled);

    std::vector<std::int16_t> samples = in_whole_blocks(sound, block_samples);
    for (std::size_t first = 0; first < samples.size(); first += block_samples) {
        std::array<gsm_byte, block_bytes> block{};
        gsm_encode(encoder.get(), &samples[first], block.data());
        // With GSM_OPT_WAV49 the two frames of a block take 32 and 33 bytes, so the second begins
        // at 65 / 2 = 32. The encoder carries half a byte over from the first, so the order
        // matters.
        gsm_encode(encoder.get(), &samples[first + block_samples / 2], &block[block_bytes / 2]);
        wav.data.insert(wav.data.end(), block.begin(), block.end());
    }
    return wav;
}

} // namespace test

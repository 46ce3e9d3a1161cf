#include "audio/wav/wav_info.h"

#include "audio/payloads.h"
#include "audio/wav/decoder_adpcm.h"

#include <algorithm>
#include <array>

namespace audio {

namespace {

// As many as Ogg Vorbis allows. The sum of a frame's samples then has room to spare in 32 bits.
constexpr int max_channels = 255;
constexpr int max_bits_per_sample = 32;
constexpr std::uint32_t basic_format_bytes = 16;

// Behind its size, the extensible layout's extension holds the valid bits, a mask of the speakers
// and the sub-format: a GUID that begins with the format tag that it stands for, here PCM's, and
// ends as the layout's documentation fixes for all of them.
constexpr std::uint32_t extensible_bytes = 22;
constexpr int guid_bytes = 16;
constexpr std::array<std::uint8_t, guid_bytes> pcm_sub_format = {
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool read_word(os::File& file, int& value)
{
    std::uint16_t word = 0;
    const bool is_whole = read_riff_number(file, word);
    value = word;
    return is_whole;
}

} // namespace

bool WAVInfo::read(os::File& file)
{
    return read_header(file) && read_extension(file) && find_data(file);
}

bool WAVInfo::read_header(os::File& file)
{
    // Writers that stream leave the size of the whole file wrong, so it is not compared.
    std::uint32_t riff_size = 0;
    if (!read_tag(file, "RIFF") || !read_riff_number(file, riff_size) || !read_tag(file, "WAVE") ||
        !read_tag(file, "fmt ") || !read_riff_number(file, last_chunk_.size) ||
        last_chunk_.size < basic_format_bytes)
        return false;
    last_chunk_.offset = file.position();

    int format_tag = 0;
    if (!read_word(file, format_tag) || !read_word(file, channels) ||
        !read_riff_number(file, sample_rate) || !read_riff_number(file, average_bytes_per_second) ||
        !read_word(file, block_align) || !read_word(file, bits_per_sample))
        return false;
    format_ = static_cast<WaveFormat>(format_tag);

    return channels > 0 && channels <= max_channels && sample_rate > 0 && block_align > 0;
}

std::uint32_t WAVInfo::extension_size() const
{
    return last_chunk_.size - basic_format_bytes;
}

bool WAVInfo::read_samples_per_block(os::File& file)
{
    int declared_size = 0;
    return read_word(file, declared_size) && read_word(file, samples_per_block) &&
           samples_per_block > 0;
}

bool WAVInfo::read_fact(os::File& file)
{
    if (!skip_riff_chunk(file, last_chunk_))
        return false;
    const auto fact = find_riff_chunk(file, "fact");
    if (!fact)
        return false;
    last_chunk_ = *fact;
    return read_riff_number(file, fact_samples_.emplace());
}

bool WAVInfo::find_data(os::File& file)
{
    if (!skip_riff_chunk(file, last_chunk_))
        return false;
    const auto data = find_riff_chunk(file, "data");
    if (!data)
        return false;
    data_offset = data->offset;

    const std::int64_t bytes_held = std::min<std::int64_t>(data->size, file.size() - data_offset);
    std::int64_t blocks = bytes_held / block_align;
    if (fact_samples_)
        blocks = std::min<std::int64_t>(blocks, *fact_samples_ / samples_per_block);
    block_count = static_cast<int>(blocks);
    return true;
}

bool WAVInfoPCM::read_extension(os::File& file)
{
    const bool is_pcm = format() == WaveFormat::Pcm ||
                        (format() == WaveFormat::Extensible && read_pcm_sub_format(file));

    // Samples of an odd width, 12 or 20 bits, sit at the top of whole bytes and read as those.
    bits_per_sample = (bits_per_sample + 7) / 8 * 8;
    return is_pcm && bits_per_sample <= max_bits_per_sample &&
           block_align == channels * bits_per_sample / 8;
}

bool WAVInfoPCM::read_pcm_sub_format(os::File& file) const
{
    // The speakers do not change how the samples read. Fewer valid bits than the container holds
    // are the top ones, with zeros below.
    int size = 0;
    int valid_bits = 0;
    std::uint32_t speakers = 0;
    std::array<std::uint8_t, guid_bytes> sub_format{};
    return extension_size() >= sizeof(std::uint16_t) + extensible_bytes && read_word(file, size) &&
           static_cast<std::uint32_t>(size) >= extensible_bytes && read_word(file, valid_bits) &&
           read_riff_number(file, speakers) &&
           file.read(sub_format.data(), guid_bytes) == guid_bytes && sub_format == pcm_sub_format &&
           valid_bits <= bits_per_sample;
}

bool WAVInfoADPCM::read_extension(os::File& file)
{
    // The predictors are the standard ones, which the decoder has built in.
    int predictors = 0;
    return format() == WaveFormat::Adpcm && channels <= 2 && bits_per_sample == 4 &&
           read_samples_per_block(file) &&
           samples_per_block <= DecoderADPCM::frames_in_block(block_align, channels) &&
           read_word(file, predictors) && predictors == DecoderADPCM::predictor_count &&
           read_fact(file);
}

bool WAVInfoGSM::read_extension(os::File& file)
{
    return format() == WaveFormat::Gsm && channels == 1 && sample_rate == GSMData::sample_rate &&
           block_align == GSMData::block_bytes && read_samples_per_block(file) &&
           samples_per_block == GSMData::block_frames && read_fact(file);
}

} // namespace audio

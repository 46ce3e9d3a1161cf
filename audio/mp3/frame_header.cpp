/*
 * Turns the four bytes at the start of an MPEG audio frame into its format and length, and works
 * out how a layer III frame uses the bit reservoir. Parsing packs the bytes into one word, rejects
 * words whose fields have no table entry, and only then looks up the rates and computes the
 * length. The reservoir calculation takes that parsed header and reads on into the side
 * information behind it.
 */
#include "audio/mp3/frame_header.h"

#include <algorithm>

namespace audio {

namespace {

using Version = MP3FrameHeader::Version;

// In kbit/s, by layer and by the header's index.
constexpr int mpeg1_bitrates[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
constexpr int mpeg2_bitrates[3][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};

// By version and by the header's index.
constexpr int sample_rates[3][3] = {
    {44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

struct Field {
    int lowest_bit;
    int width;

    // Shifts before it masks: in 0xFFFB9064 the bit rate index is 0xFFFB9 & 15 = 9.
    constexpr int of(std::uint32_t word) const { return word >> lowest_bit & ((1 << width) - 1); }
};

constexpr Field sync_bits = {21, 11};
constexpr Field version_bits = {19, 2};
constexpr Field layer_bits = {17, 2};
constexpr Field bitrate_index = {12, 4};
constexpr Field sample_rate_index = {10, 2};
constexpr Field padding_bit = {9, 1};
constexpr Field mode_bits = {6, 2};

constexpr int mono_mode = 3;

// When it is 0, a checksum of two bytes follows the header.
constexpr Field protection_bit = {16, 1};
constexpr int checksum_bytes = 2;

// The first four of `bytes`, which has them.
std::uint32_t word_of(std::span<const std::uint8_t> bytes)
{
    std::uint32_t word = 0;
    for (const std::uint8_t byte : bytes.first<MP3FrameHeader::size>())
        word = word << 8 | byte;
    return word;
}

Version version_of(std::uint32_t word)
{
    switch (version_bits.of(word)) {
    case 0b11:
        return Version::Mpeg1;
    case 0b10:
        return Version::Mpeg2;
    default:
        return Version::Mpeg25;
    }
}

int samples_per_frame(Version version, int layer)
{
    if (layer == 1)
        return 384;
    return layer == 2 || version == Version::Mpeg1 ? 1152 : 576;
}

} // namespace

ReservoirUse reservoir_use(std::span<const std::uint8_t> frame, const MP3FrameHeader& header)
{
    if (header.layer != 3)
        return {};
    const bool is_mpeg1 = header.version == Version::Mpeg1;
    // Room for the header, a checksum and the two bytes that the reach may span, 8 in all, so the
    // reads below stay inside the frame.
    if (std::ssize(frame) < MP3FrameHeader::size + checksum_bytes + 2)
        return {};
    const int side_info_offset =
        MP3FrameHeader::size + (protection_bit.of(word_of(frame)) == 0 ? checksum_bytes : 0);

    // The side information begins with the reach: 9 bits in MPEG-1, 8 in the others.
    const int reach_back = is_mpeg1
                               ? frame[side_info_offset] << 1 | frame[side_info_offset + 1] >> 7
                               : frame[side_info_offset];
    const int side_info_bytes = header.channels == 1 ? (is_mpeg1 ? 17 : 9) : (is_mpeg1 ? 32 : 17);
    // A frame too short for its side information has no main data, hence the floor of 0.
    return {reach_back, std::max(header.frame_bytes - side_info_offset - side_info_bytes, 0)};
}

bool is_mp3_frame_header(std::uint32_t word)
{
    // Bit rate index 15 and sample rate index 3 would lie past the ends of the tables, and layer
    // bits of 0 would give layer 4, so the lookups in the parser depend on this check.
    return sync_bits.of(word) == 0x7FF && layer_bits.of(word) != 0 && bitrate_index.of(word) != 0 &&
           bitrate_index.of(word) != 15 && sample_rate_index.of(word) != 3;
}

std::optional<MP3FrameHeader> parse_mp3_frame_header(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < MP3FrameHeader::size)
        return std::nullopt;
    const std::uint32_t word = word_of(bytes);
    if (!is_mp3_frame_header(word))
        return std::nullopt;

    MP3FrameHeader header;
    header.version = version_of(word);
    header.layer = 4 - layer_bits.of(word);
    header.channels = mode_bits.of(word) == mono_mode ? 1 : 2;
    // Version starts at 1 and the rows at 0.
    header.sample_rate =
        sample_rates[static_cast<int>(header.version) - 1][sample_rate_index.of(word)];
    const auto& bitrates = header.version == Version::Mpeg1 ? mpeg1_bitrates : mpeg2_bitrates;
    header.bitrate_kbps = bitrates[header.layer - 1][bitrate_index.of(word)];
    header.samples_per_frame = samples_per_frame(header.version, header.layer);

    // A frame is a whole number of slots, and the padding is one more.
    const int slot_bytes = header.layer == 1 ? 4 : 1;
    // Multiplies before dividing by the sample rate, so that only the final result is cut. MPEG-1
    // layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 with
    // padding.
    const int slots = header.samples_per_frame / (8 * slot_bytes) * header.bitrate_kbps * 1000 /
                      header.sample_rate;
    header.frame_bytes = (slots + padding_bit.of(word)) * slot_bytes;
    return header;
}

} // namespace audio

/*
 * Packs the start of a frame, bit by bit, in the order the MP3 format fixes: the header, the
 * fields that belong to the whole frame, then one block for each granule. The version decides the
 * width of several fields, and whether a stream is mono decides the padding. All blocks are long
 * and all scalefactors are zero, so the fields for those features are constants.
 */
#include "mp3enc/side_info.h"

namespace mp3enc {
namespace {

void write_header(const Parameters& stream, bool padded, BitWriter& writer)
{
    constexpr int sync = 0x7FF;
    constexpr int layer_3 = 0b01;
    constexpr int mid_side = 0b10;

    writer.put_bits(sync, 11);
    writer.put_bits(static_cast<int>(stream.mpeg_version), 2);
    writer.put_bits(layer_3, 2);
    writer.put_bits(1, 1); // no checksum
    writer.put_bits(stream.bitrate_index, 4);
    writer.put_bits(stream.sample_rate_index, 2);
    writer.put_bits(padded, 1);
    writer.put_bits(0, 1); // private
    writer.put_bits(static_cast<int>(stream.mode), 2);
    // These two bits have a meaning only in joint stereo; in other modes they stay zero.
    writer.put_bits(stream.mode == Mode::JointStereo ? mid_side : 0, 2);
    writer.put_bits(0, 1); // copyright
    writer.put_bits(1, 1); // original
    writer.put_bits(0, 2); // emphasis
}

void write_granule_info(const GranuleInfo& granule, bool mpeg1, BitWriter& writer)
{
    const HuffmanLayout& layout = granule.layout;
    writer.put_bits(layout.part2_3_length, 12);
    // The field counts pairs, not lines: 576 lines give 288, which fits in 9 bits.
    writer.put_bits(layout.big_values / 2, 9);
    writer.put_bits(granule.global_gain, 8);
    // Zero gives every scalefactor a length of zero bits, so the main data holds none.
    writer.put_bits(0, mpeg1 ? 4 : 9); // scalefac_compress
    writer.put_bits(0, 1);             // window switching
    for (const int table : layout.table_select)
        writer.put_bits(table, 5);
    writer.put_bits(layout.region0_count, 4);
    writer.put_bits(layout.region1_count, 3);
    if (mpeg1)
        writer.put_bits(0, 1); // preflag
    writer.put_bits(0, 1);     // scalefac_scale
    writer.put_bits(layout.count1table_select, 1);
}

} // namespace

void write_header_and_side_info(const Parameters& stream, const Frame& frame, BitWriter& writer)
{
    write_header(stream, frame.padded, writer);

    const bool mpeg1 = stream.mpeg_version == MpegVersion::Mpeg1;
    const bool mono = stream.mode == Mode::Mono;
    if (mpeg1) {
        writer.put_bits(frame.main_data_begin, 9);
        // The padding ends the side information on a whole byte. For MPEG-1 mono, 9 + 5 + 4 bits
        // and two granules of 59 make 136 bits, or 17 bytes.
        writer.put_bits(0, mono ? 5 : 3); // private

        // scfsi: all scalefactors are zero, so the second granule reuses those of the first.
        for (int channel = 0; channel < stream.channels; ++channel)
            writer.put_bits(0b1111, 4);
    } else {
        writer.put_bits(frame.main_data_begin, 8);
        writer.put_bits(0, mono ? 1 : 2); // private
    }

    for (const GranuleInfo& granule : frame.granules)
        write_granule_info(granule, mpeg1, writer);
}

} // namespace mp3enc

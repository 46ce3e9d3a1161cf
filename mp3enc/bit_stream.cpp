/*
 * Merges headers and main data into one run of bytes. For each frame it queues the header with its
 * side information, packs the main data and stuffing into a scratch buffer, and then copies both
 * to the output, placing a header wherever the room of the frame before runs out. That room and
 * the queue carry over between calls, and flushing fills what is left with padding.
 */
#include "mp3enc/bit_stream.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace mp3enc {
namespace {

// Padding begins with these where there is room.
constexpr std::string_view padding_marker = "PLTR";
constexpr std::string_view padding_version = "1.15.0";
constexpr int min_version_bits = 32;

// The smallest frame has room for 51 bytes, and no reservoir spans more than five of them.
constexpr std::size_t max_waiting_headers = 8;

} // namespace

BitStream::BitStream(const Parameters& parameters, const HuffmanCoder& huffman)
    : parameters_(parameters)
    , huffman_(huffman)
{
    waiting_.reserve(max_waiting_headers);
}

std::span<const std::uint8_t> BitStream::format_frame(const Frame& frame)
{
    assert(waiting_.size() < max_waiting_headers);
    HeaderSlot& slot = waiting_.emplace_back();
    // `side_info_bytes` includes the header: a frame of 417 bytes with 36 of them leaves 381 for
    // main data.
    slot.main_data_bytes = frame.bytes - parameters_.side_info_bytes;
    BitWriter header(slot.bytes);
    write_header_and_side_info(parameters_, frame, header);

    BitWriter main_data(main_data_);
    for (const GranuleInfo& granule : frame.granules)
        huffman_.write(granule, main_data);
    write_padding_bits(frame.stuffing_bits, main_data);
    return insert_headers(main_data.bytes());
}

std::span<const std::uint8_t> BitStream::flush()
{
    // Padding the current room and that of the queued frames brings the waiting headers out too.
    int free_bytes = room_;
    for (const HeaderSlot& slot : waiting_)
        free_bytes += slot.main_data_bytes;

    BitWriter padding(main_data_);
    write_padding_bits(8 * free_bytes, padding);
    return insert_headers(padding.bytes());
}

void BitStream::write_padding_bits(int count, BitWriter& writer)
{
    const auto write_text = [&](std::string_view text) {
        // The cut is worked out once, before the loop lowers `count`: 20 bits take two letters and
        // leave 4 bits.
        for (const char letter : text.substr(0, count / 8)) {
            writer.put_bits(letter, 8);
            count -= 8;
        }
    };
    write_text(padding_marker);
    if (count >= min_version_bits)
        write_text(padding_version);

    // Alternating bits cannot be taken for the start of a header.
    for (; count >= 8; count -= 8)
        writer.put_bits(next_padding_bit_ ? 0b10101010 : 0b01010101, 8);
    // Eight alternating bits end ready for the bit they began with, so only single bits flip the
    // state.
    for (; count > 0; --count) {
        writer.put_bits(next_padding_bit_, 1);
        next_padding_bit_ = !next_padding_bit_;
    }
}

std::span<const std::uint8_t> BitStream::insert_headers(std::span<const std::uint8_t> main_data)
{
    std::size_t size = 0;
    const auto append = [&](std::span<const std::uint8_t> bytes) {
        assert(size + bytes.size() <= output_.size());
        std::ranges::copy(bytes, output_.begin() + size);
        size += bytes.size();
    };

    while (!main_data.empty()) {
        // A header goes out only when data follows it. With 100 bytes of room and two headers of
        // 381 waiting, 500 bytes split into 100, 381 and 19, leaving a room of 362.
        if (room_ == 0) {
            append(std::span(waiting_.front().bytes).first(parameters_.side_info_bytes));
            room_ = waiting_.front().main_data_bytes;
            waiting_.erase(waiting_.begin());
        }
        const int count = std::min(room_, static_cast<int>(main_data.size()));
        append(main_data.first(count));
        main_data = main_data.subspan(count);
        room_ -= count;
    }
    return std::span(output_).first(size);
}

} // namespace mp3enc

/*
 * Reads what is left of a stream in one piece, then decodes it by its first two bytes.
 */
#include "base/text_reader.h"

#include "base/byte_order.h"
#include "base/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace liba {

namespace {

constexpr char16_t byte_order_mark = 0xFEFF;

} // namespace

std::u16string read_text(StreamReader& stream)
{
    const int size = std::max(stream.size() - stream.position(), 0);
    std::vector<std::uint8_t> bytes(size);
    // Past this test an even size is at least 2, so the load of the mark below stays within the
    // buffer.
    if (size == 0 || stream.read(bytes.data(), size) != size)
        return {};

    std::u16string text;
    if (size % 2 == 0 && load_little_endian<char16_t>(bytes.data()) == byte_order_mark) {
        // The mark is copied too and removed by the common step below.
        for (int offset = 0; offset < size; offset += 2)
            text += load_little_endian<char16_t>(&bytes[offset]);
    } else {
        text = multibyte_to_wide(std::string(bytes.begin(), bytes.end()));
    }

    // Some editors put the mark before UTF-8 too.
    if (text.starts_with(byte_order_mark))
        text.erase(0, 1);
    return text;
}

} // namespace liba

/*
 * Builds up a byte string through chained calls: numbers are cut to their width and stored low
 * byte first, and everything ends in bytes(), which appends to the one buffer.
 */
#pragma once

#include "base/byte_order.h"
#include "tests/support/temporary_storage.h"

#include <cstdint>
#include <string_view>

namespace test {

// Lays out the bytes of a fixture, little-endian.
class ByteWriter {
public:
    // The casts keep the low bits, so negative values can be given too: u8(-1) appends FF, and
    // u16(0x12345) appends 45 23.
    ByteWriter& u8(std::int64_t value) { return number(static_cast<std::uint8_t>(value)); }
    ByteWriter& u16(std::int64_t value) { return number(static_cast<std::uint16_t>(value)); }
    ByteWriter& u32(std::int64_t value) { return number(static_cast<std::uint32_t>(value)); }
    ByteWriter& zeros(std::size_t count) { return bytes(Bytes(count)); }
    ByteWriter& text(std::string_view narrow) { return bytes({narrow.begin(), narrow.end()}); }

    // Appends two bytes for each UTF-16 unit and no terminator; a fixture that needs one adds
    // zeros(2).
    ByteWriter& text(std::u16string_view wide)
    {
        for (const char16_t unit : wide)
            u16(unit);
        return *this;
    }

    ByteWriter& bytes(const Bytes& more)
    {
        for (const std::uint8_t byte : more)
            bytes_.push_back(byte);
        return *this;
    }

    int size() const { return static_cast<int>(bytes_.size()); }
    const Bytes& result() const { return bytes_; }

private:
    template <typename T>
    ByteWriter& number(T value)
    {
        Bytes stored(sizeof value);
        liba::store_little_endian(stored.data(), value);
        return bytes(stored);
    }

    Bytes bytes_;
};

} // namespace test

#pragma once

#include <cassert>
#include <cstdint>
#include <span>

namespace mp3enc {

// Packs bits, the most significant first, into memory that is known to be large enough.
class BitWriter {
public:
    explicit BitWriter(std::span<std::uint8_t> memory)
        : memory_(memory)
    {
    }

    // `value` must fit in `count` bits, which with 7 left over from before must fit in 64.
    void put_bits(std::uint64_t value, int count)
    {
        assert(count <= 57 && value >> count == 0);
        pending_ = pending_ << count | value;
        pending_bits_ += count;
        while (pending_bits_ >= 8) {
            pending_bits_ -= 8;
            memory_[size_++] = static_cast<std::uint8_t>(pending_ >> pending_bits_);
        }
    }

    int bit_count() const { return 8 * size_ + pending_bits_; }

    // What was written, which must end on a byte.
    std::span<const std::uint8_t> bytes() const
    {
        assert(pending_bits_ == 0);
        return memory_.first(size_);
    }

private:
    std::span<std::uint8_t> memory_;
    int size_ = 0;
    std::uint64_t pending_ = 0;
    int pending_bits_ = 0;
};

} // namespace mp3enc

#pragma once

#include <cstdint>
#include <span>

namespace liba {

// A view of bytes in a heap block. Copies share the block, and a view that is about to be written
// takes a private copy first, so views of one block may live on different threads without a lock.
class SharedBuffer {
public:
    SharedBuffer();

    // The bytes are left uninitialised.
    explicit SharedBuffer(int size);
    SharedBuffer(int size, const void* source);

    // A part of `other`, which must hold it. Nothing is copied.
    SharedBuffer(const SharedBuffer& other, int offset, int size);

    SharedBuffer(const SharedBuffer& other);
    SharedBuffer& operator=(const SharedBuffer& other);
    ~SharedBuffer();

    const std::uint8_t* data() const;
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<const std::uint8_t> bytes() const { return {data(), data() + size_}; }

    std::uint8_t* writable_data();
    void fill(std::uint8_t value);

private:
    struct Block;

    Block* block_;
    int offset_ = 0;
    int size_ = 0;
};

} // namespace liba

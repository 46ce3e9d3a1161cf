#include "base/shared_buffer.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <memory>
#include <utility>

namespace liba {

// Not a std::shared_ptr: its use_count() promises no ordering, and writable_data() must know that
// every other thread has finished reading when it sees a count of 1.
struct SharedBuffer::Block {
    explicit Block(int size)
        : bytes(std::make_unique_for_overwrite<std::uint8_t[]>(size))
    {
    }

    std::atomic<int> use_count = 1;
    std::unique_ptr<std::uint8_t[]> bytes;
};

SharedBuffer::SharedBuffer()
    : SharedBuffer(0)
{
}

SharedBuffer::SharedBuffer(int size)
    : block_(new Block(size))
    , size_(size)
{
}

SharedBuffer::SharedBuffer(int size, const void* source)
    : SharedBuffer(size)
{
    std::copy_n(static_cast<const std::uint8_t*>(source), size, block_->bytes.get());
}

SharedBuffer::SharedBuffer(const SharedBuffer& other, int offset, int size)
    : block_(other.block_)
    , offset_(other.offset_ + offset)
    , size_(size)
{
    assert(offset >= 0 && size >= 0 && size <= other.size_ - offset);
    ++block_->use_count;
}

SharedBuffer::SharedBuffer(const SharedBuffer& other)
    : SharedBuffer(other, 0, other.size_)
{
}

SharedBuffer& SharedBuffer::operator=(const SharedBuffer& other)
{
    SharedBuffer copy(other);
    std::swap(block_, copy.block_);
    offset_ = copy.offset_;
    size_ = copy.size_;
    return *this;
}

SharedBuffer::~SharedBuffer()
{
    if (--block_->use_count == 0)
        delete block_;
}

const std::uint8_t* SharedBuffer::data() const
{
    return block_->bytes.get() + offset_;
}

std::uint8_t* SharedBuffer::writable_data()
{
    if (block_->use_count != 1)
        *this = SharedBuffer(size_, data());
    return block_->bytes.get() + offset_;
}

void SharedBuffer::fill(std::uint8_t value)
{
    std::fill_n(writable_data(), size_, value);
}

} // namespace liba

/*
 * Checks when views of one block share it and when a write makes a private copy. Comparing data
 * pointers shows whether a block was kept or replaced.
 */
#include "base/shared_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace liba {
namespace {

std::string text_of(const SharedBuffer& buffer)
{
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

TEST(SharedBuffer, WritingASharedViewCopiesOnlyItsOwnBytes)
{
    const SharedBuffer whole(10, "0123456789");
    // Offsets add up: 2 and then 3 put the view at byte 5, over "567".
    SharedBuffer part(SharedBuffer(whole, 2, 7), 3, 3);
    EXPECT_EQ(part.data(), whole.data() + 5);

    part.writable_data()[1] = 'x';
    EXPECT_EQ(text_of(part), "5x7");
    EXPECT_EQ(text_of(whole), "0123456789");
}

TEST(SharedBuffer, TheLastViewOfABlockIsWrittenInPlace)
{
    // The six-byte view dies with this statement and leaves part as the only holder.
    SharedBuffer part(SharedBuffer(6, "abcdef"), 2, 2);
    const SharedBuffer& itself = part;
    part = itself;

    const std::uint8_t* before = part.data();
    part.fill('x');
    EXPECT_EQ(part.data(), before);
    EXPECT_EQ(std::string(before - 2, before + 4), "abxxef");
}

TEST(SharedBuffer, CopiesComeAndGoOnTwoThreadsWithoutLosingCount)
{
    SharedBuffer shared(4, "tune");
    const std::uint8_t* block = shared.data();
    {
        const auto churn = [copy = shared] {
            for (int i = 0; i < 20000; ++i)
                SharedBuffer(copy).fill(0);
        };
        const std::jthread first(churn);
        const std::jthread second(churn);
    }
    // The threads are joined and their copies gone. A count left too high would make this call
    // copy the block and return another address.
    EXPECT_EQ(shared.writable_data(), block);
    EXPECT_EQ(text_of(shared), "tune");
}

} // namespace
} // namespace liba

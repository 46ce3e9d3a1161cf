#include "base/clipboard.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

#include <cstring>

namespace os {
namespace {

TEST(ClipboardTest, TheWritersTextReachesTheClipboardAsItGoesOutOfScope)
{
    test::Device device;
    device.record().clipboard = u"old";
    {
        constexpr char16_t block[] = u"铃声a\0behind the zero";
        ClipboardWriter writer(ClipboardFormat::UnicodeText, sizeof block, true);
        ASSERT_TRUE(writer.is_valid());
        std::memcpy(writer.data(), block, sizeof block);
        EXPECT_EQ(device.record().clipboard, u"");
    }
    EXPECT_EQ(device.record().clipboard, u"铃声a");
}

TEST(ClipboardTest, TheReaderGivesTheTextWithItsZero)
{
    test::Device device;
    EXPECT_FALSE(ClipboardReader(ClipboardFormat::UnicodeText).has_data());

    device.record().clipboard = u"铃声a";
    const ClipboardReader reader(ClipboardFormat::UnicodeText);
    ASSERT_EQ(reader.size(), 8);
    EXPECT_EQ(std::memcmp(reader.data(), u"铃声a", 8), 0);
    EXPECT_FALSE(ClipboardReader(ClipboardFormat::Dib).has_data());
}

} // namespace
} // namespace os

/*
 * Checks parse_int on untidy and oversized input and format_double at the far end of its range.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace liba {
namespace {

TEST(Text, TheIntegerParserIsTolerantAndWraps)
{
    // Parsing stops at the first character that is no digit, but one must follow the sign
    // directly. Values wrap at 32 bits: 4294967301 - 4294967296 = 5.
    const struct {
        std::u16string_view text;
        std::optional<int> expected;
    } cases[] = {
        {u" \t-42", -42},
        {u"+7x", 7},
        {u"007", 7},
        {u"-2147483648", std::numeric_limits<int>::min()},
        {u"2147483648", std::numeric_limits<int>::min()},
        {u"4294967301", 5},
        {u"-", std::nullopt},
        {u"- 1", std::nullopt},
        {u"abc", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parse_int(text), expected);
}

TEST(Text, NumbersOfAnySizeFormatWithSixDecimals)
{
    EXPECT_EQ(format_double(0.5), u"0.500000");
    EXPECT_EQ(format_double(1e300).size(), 301 + 7);

    const std::u16string lowest = format_double(std::numeric_limits<double>::lowest());
    // A sign, 309 digits, and a point with six decimals make 317 characters.
    EXPECT_EQ(lowest.size(), 1 + 309 + 7);
    EXPECT_TRUE(lowest.starts_with(u"-17976931348623157") && lowest.ends_with(u".000000"));
}

} // namespace
} // namespace liba

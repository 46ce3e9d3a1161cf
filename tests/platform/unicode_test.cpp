/*
 * Pins down the UTF-8 and UTF-16 conversions and lower-casing, where bad input yields U+FFFD
 * instead of a failure.
 */
#include "platform/unicode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Unicode, CharactersOfEveryLengthConvertBothWays)
{
    // One, two, three and four bytes in UTF-8; the last is a surrogate pair in UTF-16.
    const std::string narrow = "aé铃🔔";
    const std::u16string wide = u"aé铃🔔";
    EXPECT_EQ(to_utf16(narrow), wide);
    EXPECT_EQ(to_utf8(wide), narrow);
}

TEST(Unicode, MalformedTextIsReplacedAndWhatFollowsSurvives)
{
    // Each undecodable byte gets its own U+FFFD, so a sequence cut after two bytes gives two.
    const struct {
        std::string_view bytes;
        std::u16string_view expected;
    } cases[] = {
        {"caf\xE9 x", u"caf\uFFFD x"},                     // Latin-1
        {"\xE9\x93", u"\uFFFD\uFFFD"},                     // cut short
        {"\xC0\xAFx", u"\uFFFD\uFFFDx"},                   // an overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(to_utf16(bytes), expected);

    // Neither surrogate has its partner beside it.
    EXPECT_EQ(to_utf8(std::u16string{0xD83D, u'x', 0xDD14}), "\uFFFDx\uFFFD");
}

TEST(Unicode, LowerCaseReachesBeyondAscii)
{
    EXPECT_EQ(to_lower(u"Song É Ж 铃"), u"song é ж 铃");
}

} // namespace
} // namespace platform

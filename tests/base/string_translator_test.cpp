/*
 * Checks how a language file is turned into keys and texts, in UTF-8 and UTF-16, and what a failed
 * load leaves behind. A lookup returns its second argument for an unknown key, so "absent" tells a
 * missing key from an empty text.
 */
#include "base/string_translator.h"
#include "tests/support/byte_writer.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace liba {
namespace {

constexpr std::u16string_view path = u"%app_path%/Test.lng";

class StringTranslatorTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(StringTranslatorTest, ReadsEveryFormOfEntry)
{
    // Blanks and line breaks between key and text are skipped, so "next" is found two lines down.
    // A key ending in "=" keeps what follows as it is, even a leading blank or nothing. The last
    // entry for a key wins.
    const struct {
        std::string_view file;
        std::u16string_view text_of_k;
    } cases[] = {
        {"  K \t two words \r\nL x", u"two words "},
        {"K= blank first", u" blank first"},
        {"K=\nL x", u""},
        {"K", u""},
        {"K\r\n\r\n next", u"next"},
        {"K // v", u"// v"},
        {"// K\n//K v\nK w", u"w"},
        {"K first\nK last", u"last"},
        {"K=v w", u"absent"},
        {"k v", u"absent"},
        {"", u"absent"},
        {"\xEF\xBB\xBFK 铃声", u"铃声"},
        {"\xFF x\nK caf\xE9", u"caf\uFFFD"},
    };
    for (const auto& [file, text_of_k] : cases) {
        test::write_file(path, file);
        EXPECT_EQ(StringTranslator(path).translate(u"K", u"absent"), text_of_k) << file;
    }
}

TEST_F(StringTranslatorTest, Utf16NeedsItsMarkAndAnEvenSize)
{
    test::ByteWriter file;
    test::write_file(path, file.text(u"\uFEFFA x\r\nB 铃").result());
    const StringTranslator whole(path);
    EXPECT_EQ(whole.translate(u"A", u""), u"x");
    EXPECT_EQ(whole.translate(u"B", u""), u"铃");

    // The nine units take 18 bytes. One more makes the size odd, and then even the intact first
    // entry is not used.
    test::write_file(path, file.u8(0).result());
    EXPECT_EQ(StringTranslator(path).translate(u"A", u"absent"), u"absent");
}

TEST_F(StringTranslatorTest, AMissingFileChangesNothing)
{
    test::write_file(path, "K v");
    StringTranslator translator(path);

    // A failed load keeps the old entries and the old file name.
    EXPECT_FALSE(translator.load(u"/Missing.lng"));
    EXPECT_EQ(translator.translate(u"K", u""), u"v");
    EXPECT_EQ(translator.file_name(), path);
}

} // namespace
} // namespace liba

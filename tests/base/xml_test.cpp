/*
 * Checks the XML functions by building documents, saving them and loading them again. A null node
 * stands for failure, and since the functions accept it as input, calls can be nested with a
 * single check at the end. The last test limits the free space to see what a failed save does to
 * the earlier file.
 */
#include "base/xml.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

constexpr std::u16string_view path = u"%app_path%/Test.xml";

class XmlTest : public testing::Test {
    test::TemporaryStorage storage_;
};

TEST_F(XmlTest, AttributesSurviveASaveAndALoad)
{
    // A plain tab in an attribute is read back as a space by the rules of XML, and quotes and
    // markup characters would break the tag, so these must be written as references.
    const std::u16string awkward = u" \\铃 & <\"co's\">\t ";
    const XmlNode document = xml_create_document();
    const XmlNode root = xml_append_child(document, u"Root");
    const XmlNode first = xml_append_child(root, u"Item");
    xml_set_attribute(first, u"Name", u"replaced");
    xml_set_attribute(first, u"Name", awkward);
    xml_set_attribute(xml_append_child(root, u"Item"), u"Name", u"second");
    // A document has room for one root element, and only the document itself can be saved.
    EXPECT_EQ(xml_append_child(document, u"Other"), nullptr);
    EXPECT_FALSE(xml_save_file(root, path));
    ASSERT_TRUE(xml_save_file(document, path));

    // The search returns the first match, so this is the Item with the awkward name and not
    // "second".
    const XmlNode item = xml_find_child(xml_find_child(xml_load_file(path), u"Root"), u"Item");
    std::u16string value;
    EXPECT_TRUE(xml_get_attribute(item, u"Name", value));
    EXPECT_FALSE(xml_get_attribute(item, u"name", value));
    // Also shows that the failed lookup just before left value alone.
    EXPECT_EQ(value, awkward);
    EXPECT_EQ(xml_find_child(document, u"root"), nullptr);
}

TEST_F(XmlTest, ABadFileGivesAnEmptyNodeThatEveryFunctionAccepts)
{
    EXPECT_EQ(xml_load_file(path), nullptr);
    // One fault anywhere refuses the whole file: text cut short, a wrong end tag, or text or a
    // second root outside the first.
    for (const char* text : {"", "plain words", "<Root><Item Name=\"a", "<Root></Other>",
                             "<Root/> words", "<![CDATA[x]]><Root/>", "<Root/><Root/>"}) {
        test::write_file(path, text);
        EXPECT_EQ(xml_load_file(path), nullptr) << text;
    }
    // A declaration, a comment and line breaks may stand outside the root.
    test::write_file(path, "<?xml version=\"1.0\"?>\n<!-- mine -->\n<Root/>\n");
    EXPECT_NE(xml_find_child(xml_load_file(path), u"Root"), nullptr);

    std::u16string value;
    xml_set_attribute(nullptr, u"Name", u"a");
    EXPECT_FALSE(xml_get_attribute(xml_find_child(nullptr, u"Root"), u"Name", value));
    EXPECT_FALSE(xml_save_file(xml_append_child(nullptr, u"Root"), path));
}

TEST_F(XmlTest, ASaveOnAFullVolumeLeavesTheEarlierFileWhole)
{
    test::write_file(path, "<Old/>");
    const XmlNode document = xml_create_document();
    xml_append_child(document, u"New");

    platform::StorageFaults faults;
    // Even "<New/>" needs 6 bytes, so the new text cannot be stored in full. That the old text
    // survives means it is not overwritten before the new one is complete.
    faults.limit_free_bytes(5);
    EXPECT_FALSE(xml_save_file(document, path));
    EXPECT_EQ(test::read_text_file(path), "<Old/>");
}

} // namespace
} // namespace os

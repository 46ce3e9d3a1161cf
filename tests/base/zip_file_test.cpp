/*
 * Checks ZipFile both as a walk through an archive and as a stream over one selected entry.
 * next_entry and find_entry select an entry; size, position, skip and read then work within that
 * entry's data. Archives are built in memory, written to one path and opened from there, which
 * lets the tests damage or shorten them at will.
 */
#include "base/zip_file.h"
#include "tests/support/temporary_storage.h"
#include "tests/support/zip_builder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace liba {
namespace {

using Names = std::vector<std::u16string>;

class ZipFileTest : public testing::Test {
protected:
    static ZipFile open(const test::Bytes& archive)
    {
        test::write_file(u"/archive.zip", archive);
        return ZipFile(u"/archive.zip");
    }

    static Names walk(const test::Bytes& archive)
    {
        ZipFile zip = open(archive);
        Names names;
        // An empty name is the sign that the walk is over.
        for (auto name = zip.next_entry(); !name.empty(); name = zip.next_entry())
            names.push_back(name);
        return names;
    }

    test::TemporaryStorage storage;
};

TEST_F(ZipFileTest, WalksStoredEntriesInOrder)
{
    EXPECT_EQ(walk(test::build_zip({{"default.skin", {1, 2}}, {"empty", {}}, {"背景.png", {3}}})),
              (Names{u"default.skin", u"empty", u"背景.png"}));
}

TEST_F(ZipFileTest, TheWalkEndsAtAnEntryThatCannotBeRead)
{
    // The two numbers stand in for the entry's sizes. Unequal ones mark it as compressed; the last
    // pair would overflow an int once added to a position.
    const test::ZipEntry bad_entries[] = {
        {"deflated", {1, 2}, 2, 9},
        {"loop", {}, -38, -38}, // would lead back to its own header
        {"past the end", {1}, 1000, 1000},
        {"huge", {1}, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    // "b" is sound but must not appear: the walk stops at a bad entry and does not step over it.
    for (const test::ZipEntry& bad : bad_entries)
        EXPECT_EQ(walk(test::build_zip({{"a", {1}}, bad, {"b", {2}}})), Names{u"a"}) << bad.name;
}

TEST_F(ZipFileTest, AMissingOrTruncatedArchiveHasNoEntries)
{
    EXPECT_EQ(ZipFile(u"/missing.zip").next_entry(), u"");

    const test::Bytes whole = test::build_zip({{"name", {1, 2, 3}}});
    // 30 bytes of fixed header, 4 of name, 4 more before the data and 3 of data make 41.
    const int entry_end = 30 + 4 + 4 + 3;
    for (int length = 0; length < entry_end; ++length)
        EXPECT_EQ(walk({whole.begin(), whole.begin() + length}), Names{}) << length;
    // The entry is usable as soon as its own bytes are complete, whatever the archive lacks after
    // it.
    EXPECT_EQ(walk({whole.begin(), whole.begin() + entry_end}), Names{u"name"});
}

TEST_F(ZipFileTest, FindsAnEntryByPathWhateverItsCaseAndSeparators)
{
    ZipFile zip = open(test::build_zip({{"first", {1}}, {"skins/bg.png", {1, 2, 3}}}));
    EXPECT_TRUE(zip.find_entry(u"skins\\BG.PNG"));
    EXPECT_EQ(zip.size(), 3);
    // An entry before the selected one can still be found.
    EXPECT_TRUE(zip.find_entry(u"first"));
    // The whole path has to match, not just its last part.
    EXPECT_FALSE(zip.find_entry(u"bg.png"));
}

TEST_F(ZipFileTest, NothingLeadsOutsideTheSelectedEntry)
{
    test::Bytes data(100);
    // Each byte equals its offset, so the first byte read tells where the read began.
    std::iota(data.begin(), data.end(), 0);
    ZipFile zip = open(test::build_zip({{"before", {200}}, {"data", data}, {"after", {201}}}));
    ASSERT_TRUE(zip.find_entry(u"data"));

    test::Bytes buffer(150);
    EXPECT_EQ(zip.read(buffer.data(), 150), 100);
    EXPECT_EQ(zip.read(buffer.data(), 150), 0);

    EXPECT_TRUE(zip.set_position(40));
    EXPECT_FALSE(zip.set_position(-1));
    EXPECT_FALSE(zip.set_position(101));
    // 40 - 41 would be -1, ahead of the entry, so the position stays at 40 and the next read gets
    // the remaining 60.
    EXPECT_EQ(zip.skip(-41), 0);
    EXPECT_EQ(zip.read(buffer.data(), 100), 60);
    EXPECT_EQ(buffer[0], 40);

    EXPECT_EQ(zip.skip(-30), -30);
    // From 70 only 30 are left, and the skip is cut to that.
    EXPECT_EQ(zip.skip(1000), 30);
    EXPECT_EQ(zip.position(), 100);
}

} // namespace
} // namespace liba

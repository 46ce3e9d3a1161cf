/*
 * Checks which bytes a File leaves behind in each open mode, how an error shuts down reading and
 * writing alike, and what happens at the edges of skip and read. Files are put in place and read
 * back through the test storage helpers, so a File is compared with what is really stored.
 */
#include "base/file.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

#include <limits>

namespace os {
namespace {

class FileTest : public testing::Test {
protected:
    test::TemporaryStorage storage;
    char buffer[16] = {};
};

TEST_F(FileTest, EachModeTreatsAnExistingFileInItsOwnWay)
{
    // Two bytes written over "12345" tell the modes apart: ReadWrite overwrites from the start and
    // keeps the tail, "ab345", while Read drops the write.
    const struct {
        OpenMode mode;
        std::string_view expected;
    } cases[] = {
        {OpenMode::Read, "12345"},
        {OpenMode::Write, "ab"},
        {OpenMode::Append, "12345ab"},
        {OpenMode::ReadWrite, "ab345"},
    };
    for (const auto& [mode, expected] : cases) {
        test::write_file(u"%app_path%/file", "12345");
        // The File is a temporary, closed at the end of this statement and so before the contents
        // are read back.
        File(u"%app_path%/file", mode).write("ab", 2);
        EXPECT_EQ(test::read_text_file(u"%app_path%/file"), expected);
    }
}

TEST_F(FileTest, AnErrorSticksToBothSides)
{
    for (const char16_t* path : {u"/missing", u"/Windows"}) {
        File file(path, OpenMode::Read);
        EXPECT_EQ(file.errors(), std::vector<std::u16string>{u"can't open file"});
        EXPECT_EQ(file.read(buffer, 1) + file.skip(1) + file.size() + file.position(), 0);
        EXPECT_FALSE(file.set_position(0));
    }

    test::write_file(u"/file", "12345");
    File file(u"/file", OpenMode::ReadWrite);
    // The error goes in through the writer base, yet the read fails too: both sides share one
    // error state.
    static_cast<liba::StreamWriter&>(file).add_error(u"broken");
    EXPECT_EQ(file.read(buffer, 1), 0);
    EXPECT_EQ(file.write("x", 1), 0);
}

TEST_F(FileTest, ShortReadsAndRefusedMovesLeaveTheStreamWorking)
{
    test::write_file(u"/file", "12345");
    File file(u"/file", OpenMode::Read);

    EXPECT_EQ(file.skip(3), 3);
    // From 3, a move of -5 would end at -2, so it is refused whole.
    EXPECT_EQ(file.skip(-5), 0);
    EXPECT_EQ(file.skip(std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(file.read(buffer, -1), 0);
    // Only "45" is left. The buffer began as zeros, which ends the string after it.
    EXPECT_EQ(file.read(buffer, 10), 2);
    EXPECT_STREQ(buffer, "45");

    EXPECT_EQ(file.skip(100), 100);
    EXPECT_EQ(file.position(), 105);
    EXPECT_FALSE(file.has_errors());
}

} // namespace
} // namespace os

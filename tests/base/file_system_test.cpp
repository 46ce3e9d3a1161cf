#include "base/file_system.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

using Paths = std::vector<std::u16string>;

struct Recorder : Finder {
    bool on_file(const std::u16string& path) override { return record(path); }
    bool on_folder(const std::u16string& path) override { return record(path + u"\\"); }

    bool record(const std::u16string& path)
    {
        seen.push_back(path);
        return seen.size() < limit;
    }

    Paths seen;
    std::size_t limit = 100;
};

class FileSystemTest : public testing::Test {
protected:
    FileSystemTest()
    {
        for (const char16_t* path :
             {u"%app_path%/z.lng", u"%app_path%/z.txt", u"%app_path%/a/b.lng"})
            test::write_file(path, "abc");
    }

    test::TemporaryStorage storage;
    Recorder recorder;
};

TEST_F(FileSystemTest, AWalkReportsFilesBeforeFoldersUnderTheCallersSpelling)
{
    find_files(recorder, u"%app_path%", u"*.lng", u"*", Walk::Recursive);
    EXPECT_EQ(recorder.seen,
              (Paths{u"%app_path%\\z.lng", u"%app_path%\\a\\", u"%app_path%\\a\\b.lng"}));
}

TEST_F(FileSystemTest, AWalkEndsWhenTheFinderSaysSoOrTheFolderIsMissing)
{
    recorder.limit = 1;
    find_files(recorder, u"/missing", u"*", u"*");
    find_files(recorder, u"%app_path%", u"*", u"*");
    EXPECT_EQ(recorder.seen, Paths{u"%app_path%\\z.lng"});
}

TEST_F(FileSystemTest, FoldersAreMadeWithTheirParentsAndHaveFreeSpace)
{
    EXPECT_EQ(free_space(u"%windows%/Rings/New"), 0);
    create_directories(u"%windows%/Rings/New/");
    EXPECT_TRUE(FileInfo(u"\\windows\\rings\\new\\").is_folder());
    EXPECT_GT(free_space(u"%windows%/Rings/New"), 0);
}

TEST_F(FileSystemTest, AFileIsFoundUntilItIsDeletedAndTheRootNever)
{
    EXPECT_EQ(FileInfo(u"%app_path%/Z.TXT").size(), 3);
    delete_file(u"%app_path%/Z.TXT");
    EXPECT_FALSE(FileInfo(u"%app_path%/z.txt").exists());
    EXPECT_FALSE(FileInfo(u"/").exists());
}

} // namespace
} // namespace os

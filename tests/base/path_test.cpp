/*
 * Checks how macros are expanded, how two paths compare and how a path is split and joined. The
 * splitting functions return pieces of the text exactly as written, while expansion and joining
 * turn slashes into backslashes.
 */
#include "base/path.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace os {
namespace {

TEST(Path, OnlyALeadingMacroInItsOwnCaseIsExpanded)
{
    const test::TemporaryStorage storage;
    // A macro counts only at the very start and in lower case. The separators change even where
    // nothing is expanded: "data/%app_path%/a" becomes "data\%app_path%\a".
    const struct {
        std::u16string_view path, expected;
    } cases[] = {
        {u"%app_path%/skins/a.skin", u"\\Program Files\\Peltora\\skins\\a.skin"},
        {u"%app_full_name%.txt", u"\\Program Files\\Peltora\\peltora.txt"},
        {u"%app_name%", u"peltora"},
        {u"%windows%/Rings", u"\\Windows\\Rings"},
        {u"%my_documents%", u"\\My Documents"},
        {u"%APP_PATH%/a", u"%APP_PATH%\\a"},
        {u"data/%app_path%/a", u"data\\%app_path%\\a"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(expand_path_macros(path), expected);

    // Macros, case, the kind of separator and a trailing separator make no difference, but a
    // common beginning is not enough.
    EXPECT_TRUE(is_same_path(u"%app_path%\\Skins\\", u"/program files/peltora/skins"));
    EXPECT_FALSE(is_same_path(u"/a/b", u"/a/b.c"));
}

TEST(Path, ComesApartAtItsLastSeparatorAndLastDot)
{
    // The folder keeps its last separator. A dot inside the folder starts no extension, so
    // "\dir.x/file" has none. The parent differs from the folder only for a path that ends in a
    // separator: "\a\b\" gives "\a\".
    const struct {
        std::u16string_view path, folder, title, extension, parent;
    } cases[] = {
        {u"\\a/b\\song.v2.mp3", u"\\a/b\\", u"song.v2", u"mp3", u"\\a/b\\"},
        {u"\\dir.x/file", u"\\dir.x/", u"file", u"", u"\\dir.x/"},
        {u"\\a\\b\\", u"\\a\\b\\", u"", u"", u"\\a\\"},
        {u"song", u"", u"song", u"", u""},
        {u"", u"", u"", u"", u""},
    };
    for (const auto& [path, folder, title, extension, parent] : cases) {
        EXPECT_EQ(folder_part(path), folder);
        EXPECT_EQ(file_title(path), title);
        EXPECT_EQ(extension_part(path), extension);
        EXPECT_EQ(parent_folder(path), parent);
    }

    // An empty folder adds no separator, and one that is already there is not doubled.
    EXPECT_EQ(join_path(u"", u"song"), u"song");
    EXPECT_EQ(join_path(u"/", u"song"), u"\\song");
    EXPECT_EQ(join_path(u"\\a\\", u"b"), u"\\a\\b");
}

} // namespace
} // namespace os

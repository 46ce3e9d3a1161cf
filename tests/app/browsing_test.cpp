/*
 * Drives the file list through a simulated user and checks what it lists, where Back leads, how a
 * long folder name is shortened and whether the selection stays in view. Files are written before
 * the program starts, since the tests read the list right after that. The results are then read
 * from the list's current item and path, or from the folder's frame.
 */
#include "skinner/controls/control_frame.h"
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using Browsing = AppTest;

TEST_F(Browsing, FoldersComeBeforeAudioFilesEachInOrderOfName)
{
    // Written out of order and in mixed case: y must come before Z and A.wav before b.MP3, which a
    // plain comparison of character codes would get wrong for y and Z. The text file must not be
    // listed.
    for (const char16_t* name : {u"b.MP3", u"A.wav", u"c.txt", u"Z/f", u"y/f", u"d.Ogg", u"e.mpc"})
        write_file(u"/Music/" + std::u16string(name), "");
    user.start_program();
    EXPECT_EQ(user.listed_names(),
              (Names{u"Music", u"My Documents", u"Program Files", u"Windows", u"Song.wav"}));

    user.open(u"Music");
    EXPECT_EQ(user.listed_names(),
              (Names{u"...", u"y", u"Z", u"A.wav", u"b.MP3", u"d.Ogg", u"e.mpc"}));
}

TEST_F(Browsing, BackGoesUpToTheFolderJustLeftAndStopsAtTheRoot)
{
    user.start_program();
    user.open(u"Windows");
    user.open(u"StartUp");

    device.press(VK_ESCAPE);
    // The path is that of the selected row: the list is back in Windows, with the folder just left
    // selected. The second press does the same one level up, and the third changes nothing.
    EXPECT_EQ(user.files().current_path(), u"\\Windows\\StartUp");
    device.press(VK_ESCAPE);
    device.press(VK_ESCAPE);
    EXPECT_EQ(user.files().current_path(), u"\\Windows");
    EXPECT_EQ(user.view(), u"panelFile");
}

TEST_F(Browsing, ALongFolderNameKeepsAsMuchOfItsEndAsFits)
{
    const std::u16string folder = u"A folder with a name that is far too long for any screen here";
    write_file(u'/' + folder + u"/a.mp3", "");
    user.start_program();
    user.open(folder);

    const auto& frame = user.control<skinner::ControlFrame>(u"frmFolder");
    const std::u16string upright = frame.text();
    // Without its three dots, the text must be an unbroken end of the folder's name.
    EXPECT_TRUE(upright.starts_with(u"...") && folder.ends_with(upright.substr(3)));
    EXPECT_LT(frame.get_font(u"Normal").text_extent(upright).x, frame.size().x);

    device.turn_screen();
    EXPECT_GT(frame.text().size(), upright.size());
}

TEST_F(Browsing, TheStoredSelectionIsInViewFarDownALongFolder)
{
    for (char16_t letter = u'a'; letter <= u'z'; ++letter)
        write_file(std::u16string(u"/Music/") + letter + u".mp3", "not audio");
    write_file(u"%app_path%/Settings.xml", R"(<Settings>
        <Filelist CurrentFolder="\Music" SelectedPath="\Music\z.mp3"/></Settings>)");
    user.start_program();
    EXPECT_EQ(user.files().current_item().name, u"z.mp3");

    device.tap(user.point_on(u"lstFiles"));
    EXPECT_GT(user.files().current_item().name, u"t.mp3");

    // The selected row stays in view when the screen changes its shape: the lowest row shown is
    // the last or the one before it.
    device.press(VK_END);
    for (const char* const way : {"turned", "upright"}) {
        SCOPED_TRACE(way);
        device.turn_screen();
        POINT bottom = user.point_on(u"lstFiles");
        // Half the height less 2 pixels below the middle is just inside the list's bottom edge, so
        // the tap selects the lowest row.
        bottom.y += user.files().size().y / 2 - 2;
        device.tap(bottom);
        EXPECT_GE(user.files().current_item().name, u"y.mp3");
    }
}

} // namespace
} // namespace test

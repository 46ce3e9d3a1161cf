/*
 * Checks how UTF-16 device paths, with either slash, become host paths below a root folder, and
 * how that root is chosen and mounted. The fixture's storage supplies the root for each case.
 * host_path and list_folder take no volume argument and answer for what the process has mounted,
 * so a case that wants another layout has to mount it first.
 */
#include "platform/storage/file_system.h"
#include "platform/storage/volume.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class VolumeTest : public testing::Test {
protected:
    test::TemporaryStorage storage;
    // Must stay below storage: members are initialised in declaration order, and this one reads
    // the layout.
    const fs::path root = storage.layout().root;
};

TEST_F(VolumeTest, NamesMatchWithoutRegardToCaseAndAnExactMatchWins)
{
    fs::create_directory(root / "Música");
    // The two names differ only in case, so the host's file system has to tell case apart for both
    // to exist.
    for (const char* name : {"song.mp3", "Song.mp3"})
        std::ofstream(root / "Música" / name);

    EXPECT_EQ(host_path(u"\\MÚSICA\\song.mp3"), root / "Música/song.mp3");
    EXPECT_EQ(host_path(u"/música/Song.mp3"), root / "Música/Song.mp3");
    EXPECT_EQ(host_path(u"\\música\\SONG.MP3"), root / "Música/Song.mp3");
    // A missing file keeps the spelling asked for, while the folder above it takes the spelling
    // found on disk.
    EXPECT_EQ(host_path(u"\\música\\New.mp3"), root / "Música/New.mp3");
}

TEST_F(VolumeTest, NoPathClimbsOut)
{
    EXPECT_EQ(host_path(u"\\..\\..\\secret"), root / "secret");
    EXPECT_EQ(host_path(u"/Windows/../../secret"), root / "secret");
    EXPECT_EQ(host_path(u"\\Program Files\\Peltora\\..\\secret"), root / "Program Files/secret");
    // The length is given because a plain literal would end at the embedded null, leaving a
    // harmless "\..".
    EXPECT_EQ(host_path(std::u16string(u"\\..\0\\secret", 11)), std::nullopt);
}

TEST_F(VolumeTest, ANameHoldsAtMost255BytesOfUtf8)
{
    // The limit counts bytes, not UTF-16 units: 铃 takes three, so 85 of them make 255, and one
    // more letter is too much at only 86 units.
    const struct {
        std::u16string name;
        bool fits;
    } cases[] = {
        {std::u16string(255, u'a'), true},
        {std::u16string(256, u'a'), false},
        {std::u16string(85, u'铃'), true},
        {std::u16string(85, u'铃') + u'a', false},
    };
    for (const auto& [name, fits] : cases) {
        EXPECT_EQ(is_valid_file_name(name), fits) << name.size();
        EXPECT_EQ(host_path(u"\\Windows\\" + name).has_value(), fits) << name.size();
    }
}

TEST_F(VolumeTest, TheProgramFolderAndTheCardAppearAmongTheFolders)
{
    VolumeLayout layout = storage.layout();
    layout.storage_card = storage.folder() / "home";
    fs::create_directory(layout.storage_card);
    // A real folder with the card's name, in other case, must neither be listed beside the card
    // nor receive its paths.
    fs::create_directory(root / "storage card");
    ASSERT_EQ(mount_volume(layout), MountResult::Mounted);

    EXPECT_EQ(host_path(module_file_name()), layout.executable);
    EXPECT_EQ(host_path(u"\\STORAGE CARD\\a.mp3"), layout.storage_card / "a.mp3");

    std::vector<std::u16string> names;
    for (const FolderEntry& entry : list_folder(u"\\", u"*"))
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"My Documents", u"Program Files",
                                                  u"Storage Card", u"Windows"}));
    EXPECT_EQ(list_folder(u"\\Program Files", u"Peltora").size(), 1);
}

TEST_F(VolumeTest, ARootThatCannotBeMadeIsRefused)
{
    // A regular file stands where the root should be, so no folder can be made there.
    std::ofstream(storage.folder() / "file");
    EXPECT_EQ(mount_volume({storage.folder() / "file", storage.layout().executable, {}}),
              MountResult::CannotWrite);
}

// The environment belongs to the process, so the cases run in a child.
TEST(VolumeDeathTest, TheEnvironmentChoosesTheRootAndTheCard)
{
    const auto describe = [] {
        const VolumeLayout layout = VolumeLayout::from_environment();
        std::cerr << layout.root.string() << ',' << layout.storage_card.string() << ';';
    };
    const auto try_each = [&] {
        // Variables inherited from the shell would change the answers. Those set below add up, so
        // each describe shows which one wins.
        clearenv();
        setenv("HOME", "/home/ann", 1);
        describe();
        setenv("XDG_DATA_HOME", "/data", 1);
        describe();
        setenv("PELTORA_ROOT", "/device", 1);
        describe();
        // Leaves without running destructors or exit handlers in the child; the text is already
        // out, since cerr is unbuffered.
        std::_Exit(0);
    };
    EXPECT_EXIT(try_each(), testing::ExitedWithCode(0),
                "/home/ann/.local/share/peltora,/home/ann;/data/peltora,/home/ann;/device,;");
}

} // namespace
} // namespace platform

/*
 * Checks the device's file functions against real files on the host. A test arranges files, modes
 * and links with POSIX calls, acts through device paths such as \My Documents\notes, and then
 * looks at the host again. Much of it concerns `replace_whole_file`, which writes a draft beside
 * the target, named with .new added, flushes it, checks the target again and renames the draft
 * over it; a failure on the way must leave the old file as it was. `StorageFaults` supplies
 * failures, counts and edits in the middle of a flush, and `as_nobody` supplies a user whom the
 * host can refuse.
 */
#include "platform/storage/file.h"
#include "platform/storage/file_system.h"
#include "platform/storage/storage_faults.h"
#include "tests/support/temporary_storage.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::u16string>;

mode_t mode_of(const fs::path& host)
{
    struct stat status {};
    // The mask drops the file type and keeps the permission, set-ID and sticky bits. A missing
    // file gives 0 as well, so a test of mode 0000 has to check that the file exists.
    return stat(host.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::optional<std::string> attribute_of(const fs::path& host, const char* name)
{
    std::string value(256, '\0');
    // A value longer than the buffer gives nothing, just as an absent attribute does.
    const ssize_t size = getxattr(host.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(size);
    return value;
}

// An access list as the kernel keeps it: version 2, then a tag, permissions and an id for each
// entry, little-endian.
std::string access_list(std::initializer_list<std::array<unsigned, 3>> entries)
{
    std::string bytes;
    // Lowest byte first: put(0x10, 2) appends 10 00. With 4 bytes of version and 8 for an entry,
    // five entries make 44 bytes.
    const auto put = [&](unsigned value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(static_cast<char>(value >> (8 * byte) & 0xFF));
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

constexpr unsigned owner_entry = 0x01, user_entry = 0x02, own_group_entry = 0x04, mask_entry = 0x10,
                   others_entry = 0x20, no_id = 0xFFFFFFFF;

// The tests run as root, who may write any file; a user who is nobody may not.
constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// Runs `action` in a child process as nobody, whose own group is nogroup and who is in no other.
bool as_nobody(const std::function<bool()>& action)
{
    // Rights given up with setuid cannot be taken back here, so a child gives them up and the test
    // goes on as root.
    const pid_t child = fork();
    if (child == 0) {
        // The groups go before the user: once the process is nobody, it may no longer change them.
        const bool is_done =
            setgroups(0, nullptr) == 0 && setgid(nogroup) == 0 && setuid(nobody) == 0 && action();
        // `_exit` runs no destructors or exit handlers, which could otherwise remove the parent's
        // temporary storage or report the tests twice.
        _exit(is_done ? 0 : 1);
    }
    // A failed fork, a crash and a child that could not change its user all give false, the same
    // as an action that failed.
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class StorageTest : public testing::Test {
protected:
    static Names list(std::u16string_view pattern)
    {
        Names names;
        for (const FolderEntry& entry : list_folder(u"\\My Documents", pattern))
            names.push_back(entry.name);
        return names;
    }

    test::TemporaryStorage storage;
    // Initialised from `storage`, so it has to stay declared after it.
    const std::filesystem::path documents = storage.layout().root / "My Documents";
};

TEST_F(StorageTest, OnlyStarAndQuestionMarkAreWildcards)
{
    for (const char* name : {"100% [live] a.mp3", "Ab.MP3", "abab.mp3", "l.wav"})
        std::ofstream(documents / name);

    // Case is ignored, so *.mp3 finds Ab.MP3. The question mark takes one character, so a?.* finds
    // Ab.MP3 but not abab.mp3; a star may take none, as at the end of *ab.mp3*. Brackets are plain
    // characters: as a set, [live].wav would find l.wav. A pattern has to cover the whole name, so
    // ab finds nothing.
    const struct {
        std::u16string_view pattern;
        Names expected;
    } cases[] = {
        {u"*.mp3", {u"100% [live] a.mp3", u"Ab.MP3", u"abab.mp3"}},
        {u"a?.*", {u"Ab.MP3"}},
        {u"*ab.mp3*", {u"Ab.MP3", u"abab.mp3"}},
        {u"100% [live] *", {u"100% [live] a.mp3"}},
        {u"[live].wav", {}},
        {u"ab", {}},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(list(pattern), expected);
}

TEST_F(StorageTest, WhatTheDeviceCannotSpellOrOpenIsNotListed)
{
    for (const char* name :
         {".hidden", "what?.mp3", "a\\b", "caf\xE9.mp3", "line\nfeed", "铃声.mp3"})
        std::ofstream(documents / name);
    std::filesystem::create_symlink("nowhere", documents / "dangling.mp3");
    // Opening a pipe for reading normally waits for a writer, so `File::open` has to turn it away
    // without waiting.
    ASSERT_EQ(mkfifo((documents / "pipe.mp3").c_str(), 0600), 0);

    EXPECT_EQ(list(u"*"), Names{u"铃声.mp3"});
    EXPECT_EQ(File::open(u"\\My Documents\\pipe.mp3", File::Access::Read), nullptr);
}

TEST_F(StorageTest, AnOpenFileCanBeReadButNotWrittenByOthers)
{
    test::write_file(u"/song", "tune");
    const auto reader = File::open(u"\\song", File::Access::Read);

    EXPECT_NE(File::open(u"\\song", File::Access::Read), nullptr);
    // The name in capitals finds the same file, and the refusal has to come before the file is
    // emptied.
    EXPECT_EQ(File::open(u"\\SONG", File::Access::Overwrite), nullptr);
    EXPECT_EQ(test::read_text_file(u"/song"), "tune");
}

TEST_F(StorageTest, AReplacementThatFailsAtAnyWriteLeavesTheOldFileAlone)
{
    test::write_file(u"/My Documents/notes", "old");

    int failures = 0;
    // Turn 1 fails the first write and turn 2 the rename; in turn 3 the third write is never
    // reached, the replacement succeeds and the loop ends with 2 failures. A new step that can
    // fail raises that number.
    for (StorageFaults faults;; ++failures) {
        faults.fail_write(failures + 1);
        if (replace_whole_file(u"\\My Documents\\notes", "new"))
            break;
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "old");
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
    }
    EXPECT_EQ(failures, 2) << "the write and the rename";
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
}

// Root may write any file of the host, but the device keeps a read-only one whoever runs it.
TEST_F(StorageTest, AReadOnlyFileIsNeitherReplacedNorDeletedNorWritten)
{
    test::write_file(u"/My Documents/notes", "old");
    test::write_file(u"/My Documents/draft", "new");
    constexpr auto read_only = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(documents / "notes", read_only);

    EXPECT_FALSE(replace_whole_file(u"\\My Documents\\notes", "new"));
    // The target's mode decides, though on the host a rename needs only the folder's permission.
    EXPECT_FALSE(move_file(u"\\My Documents\\draft", u"\\My Documents\\notes"));
    EXPECT_FALSE(delete_file(u"\\My Documents\\notes"));
    EXPECT_EQ(File::open(u"\\My Documents\\notes", File::Access::Write), nullptr);
    EXPECT_NE(File::open(u"\\My Documents\\notes", File::Access::Read), nullptr);

    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "old");
    EXPECT_EQ(fs::status(documents / "notes").permissions(), read_only);
    EXPECT_EQ(test::names_in(u"/My Documents"), (std::vector<std::string>{"draft", "notes"}));
}

// Under a umask that takes the owner's write bit, what the program makes is read-only, its draft
// too.
TEST_F(StorageTest, AReplacementThatFailsLeavesNoDraftWhateverItsMode)
{
    StorageFaults faults;
    // The second write is the rename, so the draft already exists, with mode 0444, when the
    // failure comes.
    faults.fail_write(2);
    const mode_t umask_before = umask(0222);
    EXPECT_FALSE(replace_whole_file(u"\\My Documents\\notes", "new"));
    // The umask belongs to the whole process, so it goes back before anything else makes a file.
    umask(umask_before);

    EXPECT_TRUE(faults.write_has_failed());
    EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{});
}

// Until its folder is on the medium, a power cut may leave the old name or none.
TEST_F(StorageTest, AFilePutInPlaceHasItsFolderFlushed)
{
    test::write_file(u"/My Documents/draft", "new");
    const StorageFaults counts;
    ASSERT_TRUE(replace_whole_file(u"\\My Documents\\notes", "old"));
    EXPECT_EQ(counts.folder_flushes(), 1);
    ASSERT_TRUE(move_file(u"\\My Documents\\draft", u"\\My Documents\\notes"));
    EXPECT_EQ(counts.folder_flushes(), 2);
    // The draft has already moved, so there is no source, and a failed move flushes nothing.
    EXPECT_FALSE(move_file(u"\\My Documents\\draft", u"\\My Documents\\notes"));
    EXPECT_EQ(counts.folder_flushes(), 2);
}

// A person may have made the file private; a umask applies to what the program makes anew.
TEST_F(StorageTest, AReplacementKeepsTheModeOfTheFileThatItReplaces)
{
    // In the third case a umask applied to the replacement would give 0644 & ~0222 = 0444. The
    // last has no file to copy from, so 0666 & ~077 gives 0600.
    const struct {
        std::optional<mode_t> before;
        mode_t umask;
        mode_t after;
    } cases[] = {
        {0600, 022, 0600},
        {0640, 077, 0640},
        {0644, 0222, 0644},
        {std::nullopt, 077, 0600},
    };
    const fs::path notes = documents / "notes";
    for (const auto& c : cases) {
        fs::remove(notes);
        if (c.before) {
            test::write_file(u"/My Documents/notes", "old");
            chmod(notes.c_str(), *c.before);
        }
        const mode_t umask_before = umask(c.umask);
        // The second pass replaces what the first one made, so a mode that came out read-only
        // would also make that write fail.
        for (const char* contents : {"new", "newer"}) {
            EXPECT_TRUE(replace_whole_file(u"\\My Documents\\notes", contents))
                << "case " << &c - cases << ": " << contents;
            EXPECT_EQ(mode_of(notes), c.after) << "case " << &c - cases;
        }
        umask(umask_before);
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "newer");
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
    }
}

// Through a link, the file that it names is replaced, or made where it names, but a device, a pipe
// or a folder never is: the device is one that the test made, as /dev/null is.
TEST_F(StorageTest, ALinkStaysALinkAndOnlyAPlainFileThatItNamesIsReplaced)
{
    enum class Node { PlainFile, Nothing, NothingInAMissingFolder, Pipe, Device, Folder, Loop };
    const struct {
        Node node;
        bool is_replaced;
    } cases[] = {
        {Node::PlainFile, true}, {Node::Nothing, true}, {Node::NothingInAMissingFolder, false},
        {Node::Pipe, false},     {Node::Device, false}, {Node::Folder, false},
        {Node::Loop, false},
    };
    const fs::path elsewhere = storage.folder() / "elsewhere";
    const fs::path named = elsewhere / "notes";
    for (const auto& [node, is_replaced] : cases) {
        SCOPED_TRACE(static_cast<int>(node));
        fs::remove_all(elsewhere);
        fs::remove(documents / "notes");
        fs::create_directory(elsewhere);
        // Two steps up from My Documents lead out of the device's root, so the link names a file
        // outside it.
        fs::create_symlink("../../elsewhere/notes", documents / "notes");
        // Looks at the node itself and not through it, so that the looping link counts as a link.
        const auto type_of_node = [&] { return fs::symlink_status(named).type(); };
        switch (node) {
        case Node::PlainFile:
            std::ofstream(named) << "old";
            chmod(named.c_str(), 0600);
            break;
        case Node::Nothing:
            break;
        case Node::NothingInAMissingFolder:
            fs::remove(elsewhere);
            break;
        case Node::Pipe:
            ASSERT_EQ(mkfifo(named.c_str(), 0600), 0);
            break;
        case Node::Device:
            ASSERT_EQ(mknod(named.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            break;
        case Node::Folder:
            fs::create_directory(named);
            break;
        case Node::Loop:
            // The link names itself, so following it never ends in a file.
            fs::create_symlink("notes", named);
            break;
        }
        const fs::file_type type_before = type_of_node();

        EXPECT_EQ(replace_whole_file(u"\\My Documents\\notes", "new"), is_replaced);
        EXPECT_TRUE(fs::is_symlink(documents / "notes"));
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
        if (is_replaced) {
            EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
            // An existing file keeps its 0600; a new one gets 0666 less the umask, 0644 under the
            // usual 022.
            EXPECT_EQ(mode_of(named), node == Node::PlainFile ? 0600U : 0644U);
            // A single entry means that the draft, which is made beside the file that the link
            // names, is gone.
            EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()),
                      1);
        } else {
            EXPECT_EQ(type_of_node(), type_before);
            EXPECT_FALSE(fs::exists(elsewhere / "notes.new"));
        }
    }
}

// Under a umask that takes the owner's write bit, the draft that an interrupted write leaves is
// read-only, and the device lists no name that begins with a dot for the user to delete it.
TEST_F(StorageTest, ADraftThatAWriteLeftGivesWayToTheNextWhateverItsMode)
{
    test::write_file(u"/My Documents/notes", "old");
    for (const mode_t mode : {0644, 0444}) {
        test::write_file(u"/My Documents/notes.new", "left");
        chmod((documents / "notes.new").c_str(), mode);
        EXPECT_TRUE(replace_whole_file(u"\\My Documents\\notes", "new")) << std::oct << mode;
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
    }
}

TEST_F(StorageTest, ADraftThatAWriterHoldsKeepsTheWriteOff)
{
    test::write_file(u"/My Documents/notes", "old");
    test::write_file(u"/My Documents/notes.new", "held");
    // Held to the end of the test: the open handle, not the mode, is what protects this draft.
    const auto writer = File::open(u"\\My Documents\\notes.new", File::Access::Write);

    EXPECT_FALSE(replace_whole_file(u"\\My Documents\\notes", "new"));
    EXPECT_FALSE(delete_draft(u"\\My Documents\\notes.new"));
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes.new"), "held");
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "old");
}

// A draft is never opened through a link: the link goes, and what it names is not touched.
TEST_F(StorageTest, ALinkAtADraftsNameGivesWayAndWhatItNamesStays)
{
    test::write_file(u"/My Documents/notes", "old");
    test::write_file(u"/elsewhere", "theirs");
    // The first link names a file that exists, the second none. Writing through the second would
    // create `nowhere`, which the list of names at the end would show.
    for (const char* link : {"../elsewhere", "nowhere"}) {
        SCOPED_TRACE(link);
        fs::create_symlink(link, documents / "notes.new");
        EXPECT_TRUE(replace_whole_file(u"\\My Documents\\notes", "new"));
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
        // Had the draft stayed a link, the rename would have put that link at the file's own name.
        EXPECT_FALSE(fs::is_symlink(documents / "notes"));

        fs::create_symlink(link, documents / "tone.part");
        // The returned file closes at the end of this statement, so `delete_draft` below finds no
        // writer.
        EXPECT_NE(File::open(u"\\My Documents\\tone.part", File::Access::Draft), nullptr);
        EXPECT_FALSE(fs::is_symlink(documents / "tone.part"));
        EXPECT_TRUE(delete_draft(u"\\My Documents\\tone.part"));

        EXPECT_EQ(test::read_text_file(u"/elsewhere"), "theirs");
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
    }
}

// In a folder whose sticky bit keeps a user from removing another's entries, a link that root left
// at a draft's name stays, and nothing is written through it to the user's own file.
TEST_F(StorageTest, ALinkAtADraftsNameThatCannotBeRemovedKeepsTheWriteOff)
{
    test::write_file(u"/My Documents/notes", "old");
    test::write_file(u"/elsewhere", "theirs");
    fs::permissions(storage.folder(), fs::perms(0755));
    // Anyone may add entries, but under the sticky bit an ordinary user removes only what they
    // own, and root owns the folder and both links.
    ASSERT_EQ(chmod(documents.c_str(), 01777), 0);
    for (const fs::path& host : {documents / "notes", storage.layout().root / "elsewhere"})
        ASSERT_EQ(chown(host.c_str(), nobody, nogroup), 0);
    fs::create_symlink("../elsewhere", documents / "notes.new");
    fs::create_symlink("../elsewhere", documents / "tone.part");

    // Both calls must refuse for this to be true, and a child that failed to become nobody gives
    // false, so a broken setup cannot pass.
    EXPECT_TRUE(as_nobody([] {
        return !replace_whole_file(u"\\My Documents\\notes", "new") &&
               !File::open(u"\\My Documents\\tone.part", File::Access::Draft);
    }));
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "old");
    EXPECT_EQ(test::read_text_file(u"/elsewhere"), "theirs");
    EXPECT_TRUE(fs::is_symlink(documents / "notes.new"));
    EXPECT_TRUE(fs::is_symlink(documents / "tone.part"));
}

// Another user may open a draft at any moment, and keeps what they opened.
TEST_F(StorageTest, ADraftIsItsOwnersAloneUntilItIsWhole)
{
    const fs::path notes = documents / "notes";
    // With umask 022, a draft that replaces a file is 0600 while it is written and has the old
    // mode by the end, so 0640 opens to the group only then. A new file has no earlier mode to
    // protect and is 0644 from the start.
    const struct {
        std::optional<mode_t> before;
        mode_t while_written;
    } cases[] = {{0600, 0600}, {0640, 0600}, {0666, 0600}, {std::nullopt, 0644}};
    const mode_t umask_before = umask(022);
    for (const auto& [before, while_written] : cases) {
        SCOPED_TRACE(before.value_or(0));
        fs::remove(notes);
        if (before) {
            test::write_file(u"/My Documents/notes", "old");
            chmod(notes.c_str(), *before);
        }
        StorageFaults faults;
        std::optional<mode_t> draft_mode;
        // At the flush the draft is written but not yet renamed, so it still has its own name.
        faults.act_during_flush([&] { draft_mode = mode_of(documents / "notes.new"); });
        EXPECT_TRUE(replace_whole_file(u"\\My Documents\\notes", "new"));
        EXPECT_EQ(draft_mode, while_written);
        EXPECT_EQ(mode_of(notes), before.value_or(0644));
    }
    umask(umask_before);
}

// A storage card may take seconds to flush, and a person may edit the file or change its mode
// meanwhile.
TEST_F(StorageTest, AChangeMadeWhileTheDataIsFlushedIsKept)
{
    const fs::path notes = documents / "notes";
    // In both cases the file is edited during the first flush. With 0600 the draft is made again
    // and flushed a second time, which gives 2 flushes, and the mode set meanwhile is kept. With
    // 0444 the file has become read-only, so the call stops after 1 and the edit stays.
    const struct {
        mode_t mode_set;
        bool is_replaced;
        std::string_view after;
    } cases[] = {{0600, true, "new"}, {0444, false, "theirs"}};
    for (const auto& [mode_set, is_replaced, after] : cases) {
        SCOPED_TRACE(mode_set);
        test::write_file(u"/My Documents/notes", "old");
        chmod(notes.c_str(), 0644);
        StorageFaults faults;
        int flushes = 0;
        faults.act_during_flush([&] {
            if (flushes++ == 0) {
                test::write_file(u"/My Documents/notes", "theirs");
                chmod(notes.c_str(), mode_set);
            }
        });
        EXPECT_EQ(replace_whole_file(u"\\My Documents\\notes", "new"), is_replaced);
        EXPECT_EQ(flushes, is_replaced ? 2 : 1);
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), after);
        EXPECT_EQ(mode_of(notes), mode_set);
        EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
    }
}

TEST_F(StorageTest, AWriteIsMadeAgainFromTheFileAsItNowIsAndGivenUpOnOneThatKeepsChanging)
{
    test::write_file(u"/My Documents/notes", "a");
    StorageFaults faults;
    int edits = 0;
    std::vector<std::string> remade_from;
    const auto append_b = [&](const std::optional<std::string>& now) {
        remade_from.push_back(now.value_or("(none)"));
        return now.value_or("") + "b";
    };

    faults.act_during_flush([&] {
        if (edits++ == 0)
            test::write_file(u"/My Documents/notes", "aX");
    });
    // The first draft says ab, but the file becomes aX during its flush; `append_b` turns that
    // into aXb, and the second flush passes undisturbed.
    EXPECT_TRUE(replace_whole_file(u"\\My Documents\\notes", "ab", append_b));
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "aXb");
    EXPECT_EQ(remade_from, std::vector<std::string>{"aX"});

    edits = 0;
    // Each flush now meets a new edit, so no try can succeed, and the last edit has to stay.
    faults.act_during_flush(
        [&] { test::write_file(u"/My Documents/notes", "edit " + std::to_string(++edits)); });
    EXPECT_FALSE(replace_whole_file(u"\\My Documents\\notes", "aXbb", append_b));
    EXPECT_LE(edits, 5) << "given up after a few tries";
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "edit " + std::to_string(edits));
    EXPECT_EQ(test::names_in(u"/My Documents"), std::vector<std::string>{"notes"});
}

// The access list lets nobody write the file, though its group may only read it.
TEST_F(StorageTest, AReplacementKeepsTheAccessListAndTheAttributesOfTheFileThatItReplaces)
{
    const fs::path notes = documents / "notes";
    test::write_file(u"/My Documents/notes", "old");
    chmod(notes.c_str(), 0640);
    // The list gives nobody read and write, the file's group read only, and a mask of read and
    // write. The kernel shows the mask in the group bits, so 0640 becomes 0660. A replacement that
    // copied only the mode would let the group write.
    const std::string list = access_list({{owner_entry, 6, no_id},
                                          {user_entry, 6, nobody},
                                          {own_group_entry, 4, no_id},
                                          {mask_entry, 6, no_id},
                                          {others_entry, 0, no_id}});
    ASSERT_EQ(setxattr(notes.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    ASSERT_EQ(setxattr(notes.c_str(), "user.note", "mine", 4, 0), 0);

    ASSERT_TRUE(replace_whole_file(u"\\My Documents\\notes", "new"));
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
    EXPECT_EQ(attribute_of(notes, "system.posix_acl_access"), list);
    EXPECT_EQ(attribute_of(notes, "user.note"), "mine");
    EXPECT_EQ(mode_of(notes), 0660U) << "the group bits show the list's mask";
}

// A user may give their file only to a group that they are in. In a folder whose set-group-ID bit
// gives the draft the folder's group, a file of another group would otherwise open to that one.
TEST_F(StorageTest, AFileWhoseGroupCannotBeKeptIsOpenToNoGroup)
{
    constexpr gid_t folder_group = 100;
    const fs::path notes = documents / "notes";
    test::write_file(u"/My Documents/notes", "old");
    fs::permissions(storage.folder(), fs::perms(0755));
    ASSERT_EQ(chown(documents.c_str(), nobody, folder_group), 0);
    ASSERT_EQ(chmod(documents.c_str(), 02775), 0);
    // The file's group is 0, which nobody is not in, so the replacement cannot be given it and
    // keeps the folder's group, 100. The old 0660 would now let group 100 read and write, so the
    // group bits are dropped and 0600 is left.
    ASSERT_EQ(chown(notes.c_str(), nobody, 0), 0);
    ASSERT_EQ(chmod(notes.c_str(), 0660), 0);

    EXPECT_TRUE(as_nobody([] { return replace_whole_file(u"\\My Documents\\notes", "new"); }));
    struct stat status {};
    ASSERT_EQ(stat(notes.c_str(), &status), 0);
    EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), "new");
    EXPECT_EQ(status.st_gid, folder_group);
    EXPECT_EQ(status.st_mode & 07777, 0600U);
}

// A write that was interrupted under an odd umask, or a person's chmod, leaves a draft that its
// owner may not read, or not even write, but may remove; one that a writer still holds stays as it
// was, and so does another user's that cannot be opened.
TEST_F(StorageTest, ALeftDraftOfItsOwnerGivesWayWhateverItsModeUnlessItIsHeld)
{
    const fs::path draft = documents / "notes.new";
    fs::permissions(storage.folder(), fs::perms(0755));
    // The owner may not read the first draft, may not write the second and may do neither with the
    // third, yet all three give way. The fourth is held by a writer. In the last, root owns the
    // draft: nobody owns the folder and could remove the entry, but the program leaves what it
    // cannot open.
    const struct {
        mode_t mode;
        uid_t owner;
        bool is_held;
    } cases[] = {{0200, nobody, false},
                 {0400, nobody, false},
                 {0000, nobody, false},
                 {0000, nobody, true},
                 {0000, 0, false}};
    for (const auto& [mode, owner, is_held] : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::oct << mode << " of " << owner << (is_held ? ", held" : ""));
        test::write_file(u"/My Documents/notes", "old");
        test::write_file(u"/My Documents/notes.new", "left");
        for (const fs::path& host : {documents, documents / "notes"})
            ASSERT_EQ(chown(host.c_str(), nobody, nogroup), 0);
        ASSERT_EQ(chown(draft.c_str(), owner, owner), 0);
        // Opened before the mode is changed, since the device refuses to open a file for writing
        // without its owner's write bit.
        const auto writer =
            is_held ? File::open(u"\\My Documents\\notes.new", File::Access::Write) : nullptr;
        ASSERT_EQ(writer != nullptr, is_held);
        chmod(draft.c_str(), mode);

        const bool gives_way = owner == nobody && !is_held;
        EXPECT_EQ(as_nobody([] { return replace_whole_file(u"\\My Documents\\notes", "new"); }),
                  gives_way);
        EXPECT_EQ(test::read_text_file(u"/My Documents/notes"), gives_way ? "new" : "old");
        if (!gives_way) {
            EXPECT_EQ(test::read_text_file(u"/My Documents/notes.new"), "left");
            EXPECT_EQ(mode_of(draft), mode);
        }
        EXPECT_EQ(fs::exists(draft), !gives_way);
        fs::remove(draft);
    }
}

TEST_F(StorageTest, AFullVolumeTakesOnlyWhatFitsUntilAFileGoes)
{
    StorageFaults faults;
    // Of 5 free bytes the first write takes 4, and the second gets only 1 of its 4 in: a short
    // count and not a failure.
    faults.limit_free_bytes(5);
    auto file = File::open(u"\\file", File::Access::Overwrite);
    const std::byte bytes[4] = {};

    EXPECT_EQ(file->write(bytes), 4);
    EXPECT_EQ(free_bytes(u"\\"), 1);
    EXPECT_EQ(file->write(bytes), 1);
    EXPECT_EQ(file->size(), 5);

    file.reset();
    // The 3 bytes of abc do not count against the limit. The move frees the 5 bytes of the file it
    // replaces, and deleting the moved file adds 3, hence 8.
    test::write_file(u"/other", "abc");
    ASSERT_TRUE(move_file(u"\\other", u"\\file"));
    EXPECT_EQ(free_bytes(u"\\"), 5);
    ASSERT_TRUE(delete_file(u"\\file"));
    EXPECT_EQ(free_bytes(u"\\"), 8);
}

} // namespace
} // namespace platform

#include "app/unique_file_name.h"
#include "base/file_system.h"
#include "platform/storage/storage_faults.h"
#include "platform/unicode.h"
#include "skinner/controls/control_check_box.h"
#include "skinner/controls/control_edit.h"
#include "skinner/controls/control_frame.h"
#include "tests/app/app_fixture.h"
#include "tests/support/process.h"

#include <filesystem>
#include <tuple>

namespace test {
namespace {

using namespace std::chrono_literals;
using HostNames = std::vector<std::string>;

constexpr std::u16string_view older_file = u"/Windows/Rings/Old.mp3";

// A cut is marked, and the user is about to assign it under the name of an older ring tone.
class Saving : public AppTest {
protected:
    Saving()
    {
        write_file(older_file, "older");
        user.start_program();
        user.mark(u"Song.wav", 1s, 3s);
        ask_to_assign(u"Old");
    }

    void ask_to_assign(std::u16string_view name)
    {
        user.press(u"btnAssign");
        device.type(name);
    }

    void dismiss_report(const std::u16string& message)
    {
        ASSERT_EQ(user.view(), u"FormReport");
        EXPECT_EQ(user.control<skinner::ControlFrame>(u"frmReport").text(), message);
        user.press(u"btnOk");
        EXPECT_EQ(user.view(), u"panelSave");
    }

    void dismiss_failure_report() { dismiss_report(user.text(u"Can't_make_ringtone")); }

    void dismiss_not_assigned_report(std::u16string_view file_name)
    {
        dismiss_report(user.text(u"Ringtone_saved_not_assigned") + u'\n' +
                       std::u16string(file_name));
    }

    static void expect_nothing_made()
    {
        EXPECT_EQ(names_in(ring_tone_folder()), HostNames{"Old.mp3"});
        EXPECT_EQ(read_text_file(older_file), "older");
        EXPECT_EQ(assigned_ring_tone(), std::nullopt);
    }

    // The clock stands still meanwhile, so the form stays open when the two seconds are written.
    static void let_the_worker_write()
    {
        ASSERT_TRUE(eventually(
            [] { return os::FileInfo(u"/Windows/Rings/.ringtone.part").size() > 8000; }));
    }
};

TEST_F(Saving, OnlyOkAcceptsAName)
{
    user.press(u"btnCancel");
    ask_to_assign(u"Old");
    device.press(VK_ESCAPE);
    ask_to_assign(u"");
    device.press(VK_DELETE);
    user.accept_name();

    EXPECT_EQ(user.view(), u"panelSave");
    expect_nothing_made();
}

TEST_F(Saving, EnterInTheNameIsOk)
{
    device.press(VK_RETURN);
    ASSERT_TRUE(device.advance_until([&] { return device.has_ended(); }));
    expect_stretch(stretch_in(u"Old.mp3"), 1, 3);
}

// Nor one that the list would not show as it was typed, nor one that is too long for the storage.
TEST_F(Saving, ANameThatNoFileCanHaveIsReported)
{
    const std::u16string names[] = {
        u"../Up",
        u"..\\Up",
        u"What?",
        u"a:b",
        u"...",
        u"   ",
        u".Old",
        u"Old.",
        u"Old ",
        std::u16string(252, u'a'),
        std::u16string(84, u'铃'),
    };
    for (const std::u16string& name : names) {
        user.press(u"btnCancel");
        ask_to_assign(name);
        user.accept_name();
        dismiss_failure_report();
        user.press(u"btnAssign");
    }
    expect_nothing_made();
    EXPECT_FALSE(os::FileInfo(u"/Windows/Up.mp3").exists());
}

TEST_F(Saving, CancelSparesTheOlderFileEvenWhenTheWorkerIsDone)
{
    user.press(u"btnOk");
    let_the_worker_write();
    user.press(u"btnCancel");

    EXPECT_EQ(user.view(), u"panelSave");
    expect_nothing_made();
}

TEST_F(Saving, ClosingTheWindowDuringAConversionMakesNothingAndKeepsTheSettings)
{
    user.press(u"btnOk");
    let_the_worker_write();
    device.close_program();

    EXPECT_EQ(user.exit_status(), 0);
    expect_nothing_made();
    EXPECT_NE(read_text_file(u"%app_path%/Settings.xml").find("\\Song.wav"), std::string::npos);
}

TEST_F(Saving, NoRoomIsReportedThoughAFileOfThatNameExists)
{
    platform::StorageFaults faults;
    faults.limit_free_bytes(7000); // two seconds take 8000
    user.accept_name();
    dismiss_failure_report();
    expect_nothing_made();
}

// Root may write any file of the host, but the device keeps a read-only one whoever runs it.
TEST_F(Saving, AReadOnlyRingToneOrRegistryStaysAsItWasAndTheUserIsTold)
{
    namespace fs = std::filesystem;
    constexpr auto read_only = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(host_path(older_file), read_only);
    user.accept_name();
    dismiss_failure_report();
    expect_nothing_made();

    constexpr std::u16string_view registry_file = u"/Windows/registry.ini";
    const Bytes registry = read_file(registry_file);
    fs::permissions(host_path(registry_file), read_only);
    ask_to_assign(u"New");
    user.accept_name();
    dismiss_not_assigned_report(u"New.mp3");
    EXPECT_EQ(read_file(registry_file), registry);
    EXPECT_EQ(fs::status(host_path(registry_file)).permissions(), read_only);
}

TEST_F(Saving, ADraftThatAKilledProgramLeftTakesNoRoomFromTheNextRingTone)
{
    write_file(u"/Windows/Rings/.ringtone.part", std::string(8000, 'x'));
    platform::StorageFaults faults;
    faults.limit_free_bytes(6000); // two seconds take 8000
    user.accept_name();

    ASSERT_TRUE(device.has_ended());
    expect_stretch(stretch_in(u"Old.mp3"), 1, 3);
    EXPECT_EQ(names_in(ring_tone_folder()), HostNames{"Old.mp3"});
    EXPECT_EQ(assigned_ring_tone(), u"\\Windows\\Rings/Old.mp3");
}

// A draft is never opened through a link: the link goes, and the person's file stays theirs.
TEST_F(Saving, ALinkAtTheDraftsNameGivesWayAndWhatItNamesStays)
{
    namespace fs = std::filesystem;
    write_file(u"/My Documents/mine.txt", "mine");
    fs::create_symlink(host_path(u"/My Documents/mine.txt"),
                       host_path(u"/Windows/Rings/.ringtone.part"));
    user.accept_name();

    ASSERT_TRUE(device.has_ended());
    expect_stretch(stretch_in(u"Old.mp3"), 1, 3);
    EXPECT_FALSE(fs::is_symlink(host_path(older_file)));
    EXPECT_EQ(names_in(ring_tone_folder()), HostNames{"Old.mp3"});
    EXPECT_EQ(read_text_file(u"/My Documents/mine.txt"), "mine");
    EXPECT_EQ(assigned_ring_tone(), u"\\Windows\\Rings/Old.mp3");
}

TEST_F(Saving, ARingToneThatFillsTheVolumeIsReportedAsSavedButNotAssigned)
{
    // A first ring tone under the proposed name tells how much room the cut takes.
    user.press(u"btnCancel");
    user.press(u"btnSave");
    user.accept_name();
    const auto first_size =
        static_cast<std::int64_t>(read_file(ring_tone_folder() + u"/Song_001.mp3").size());

    // The next one fits, and then the registry does not.
    platform::StorageFaults faults;
    faults.limit_free_bytes(first_size + 10);
    user.press(u"btnAssign");
    user.accept_name();
    dismiss_not_assigned_report(u"Song_002.mp3");

    // Now the volume is full, and a second try adds nothing.
    user.press(u"btnAssign");
    user.accept_name();
    dismiss_failure_report();
    EXPECT_EQ(names_in(ring_tone_folder()), (HostNames{"Old.mp3", "Song_001.mp3", "Song_002.mp3"}));
    expect_stretch(stretch_in(u"Song_002.mp3"), 1, 3);
    EXPECT_EQ(assigned_ring_tone(), std::nullopt);
}

TEST_F(Saving, WhicheverWriteFailsTheUserIsToldAndNothingIsAssigned)
{
    bool saved_but_not_assigned = false;
    platform::StorageFaults faults;
    for (int write = 1;; ++write) {
        faults.fail_write(write);
        user.accept_name();
        if (device.has_ended())
            break;

        if (read_text_file(older_file) != "older") {
            // Only the registry has failed, and the whole ring tone stays.
            saved_but_not_assigned = true;
            dismiss_not_assigned_report(u"Old.mp3");
            expect_stretch(stretch_in(u"Old.mp3"), 1, 3);
            write_file(older_file, "older");
        } else {
            dismiss_failure_report();
        }
        expect_nothing_made();
        ask_to_assign(u"Old");
    }
    EXPECT_TRUE(saved_but_not_assigned);
    EXPECT_EQ(assigned_ring_tone(), u"\\Windows\\Rings/Old.mp3");
}

// Another program puts another file at the song's name, or writes into the song, while it plays
// before the start is marked or once the end is. Nothing is made of the other file: the user is
// told as of any cut that fails, Listen plays nothing, and the song can be chosen again.
class AnotherFileAtTheSongsName
    : public testing::TestWithParam<std::tuple<Replacement, bool /* while playing */>> {};

std::string
name_of_replacement(const testing::TestParamInfo<AnotherFileAtTheSongsName::ParamType>& info)
{
    const auto [how, is_while_playing] = info.param;
    return std::string(how == Replacement::RenamedOver ? "RenamedOver" : "RewrittenInPlace") +
           (is_while_playing ? "WhilePlaying" : "AfterFinish");
}

INSTANTIATE_TEST_SUITE_P(, AnotherFileAtTheSongsName,
                         testing::Combine(testing::Values(Replacement::RenamedOver,
                                                          Replacement::RewrittenInPlace),
                                          testing::Bool()),
                         name_of_replacement);

TEST_P(AnotherFileAtTheSongsName, IsNeverCutAndTheSongCanBeChosenAgain)
{
    const auto [how, is_while_playing] = GetParam();

    // The song's marks fall elsewhere in this recording, which is longer than the song.
    const Bytes other = build_audio_file(AudioFormat::Pcm, sweep(20, 8000));
    User user;
    write_file(u"/Song.wav", build_audio_file(AudioFormat::Pcm, sweep(10, 11025)));
    user.start_program();
    user.open(u"Song.wav");
    user.device().advance(1500ms);
    if (is_while_playing)
        replace_file(u"/Song.wav", other, how);
    user.device().advance(500ms);
    user.press(u"btnStart");
    user.device().advance(2s);
    user.press(u"btnFinish");
    ASSERT_EQ(user.view(), u"panelSave");
    if (!is_while_playing)
        replace_file(u"/Song.wav", other, how);

    const std::size_t playbacks = user.speaker().playbacks().size();
    user.press(u"chkPlay");
    user.device().advance(1s);
    EXPECT_EQ(user.speaker().playbacks().size(), playbacks);
    EXPECT_FALSE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());

    user.press(u"btnAssign");
    user.accept_name();
    ASSERT_EQ(user.view(), u"FormReport");
    EXPECT_EQ(user.control<skinner::ControlFrame>(u"frmReport").text(),
              user.text(u"Can't_make_ringtone"));
    user.press(u"btnOk");
    EXPECT_EQ(user.view(), u"panelSave");
    EXPECT_EQ(names_in(ring_tone_folder()), HostNames{});
    EXPECT_EQ(assigned_ring_tone(), std::nullopt);

    // Chosen again, the file at the name is the song, and it is cut as any other.
    user.press(u"btnReedit");
    user.device().advance(2s);
    user.press(u"btnStart");
    user.device().advance(2s);
    user.press(u"btnFinish");
    user.press(u"btnAssign");
    user.accept_name();
    ASSERT_EQ(user.exit_status(), 0);
    const Stretch stretch =
        stretch_of_sweep(sound_of_mp3(read_file(ring_tone_folder() + u"/Song_001.mp3")));
    EXPECT_NEAR(stretch.start, 1, 0.15);
    EXPECT_NEAR(stretch.end, 3, 0.15);
}

std::u16string repeated(std::u16string_view text, int times)
{
    std::u16string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// The songs' titles are as long as the host allows with ".wav" behind them.
TEST(ProposedName, IsShortenedAtACharacterToFitTheStorage)
{
    const struct {
        std::u16string title;
        std::u16string proposal;
    } cases[] = {
        {repeated(u"a", 251), repeated(u"a", 247) + u"_001"},
        {repeated(u"铃", 83), repeated(u"铃", 82) + u"_001"},
        {repeated(u"\U0001F514", 62), repeated(u"\U0001F514", 61) + u"_001"},
        {u"Song", u"Song_001"},
    };
    for (const auto& [title, proposal] : cases) {
        SCOPED_TRACE(title.size());
        User user;
        write_file(u"/" + title + u".wav", build_audio_file(AudioFormat::Pcm, sweep(4, 11025)));
        user.start_program();
        user.mark(title + u".wav", 1s, 3s);
        user.press(u"btnAssign");
        ASSERT_EQ(user.control<skinner::ControlEdit>(u"edtName").text(), proposal);

        user.accept_name();
        ASSERT_EQ(user.exit_status(), 0);
        EXPECT_EQ(assigned_ring_tone(), u"\\Windows\\Rings/" + proposal + u".mp3");
        EXPECT_EQ(names_in(ring_tone_folder()), HostNames{platform::to_utf8(proposal) + ".mp3"});
    }
}

TEST(UniqueFileName, IsOneHigherThanAnyNumberBehindThePrefix)
{
    const struct {
        std::u16string prefix;
        Names present;
        std::u16string expected;
    } cases[] = {
        {u"Song_", {}, u"Song_001"},
        {u"Song_",
         {u"Song_001.mp3", u"song_007.wav", u"Song_x.mp3", u"Other_050.mp3"},
         u"Song_008"},
        {u"Song_", {u"Song_099.mp3"}, u"Song_100"},
        {u"Song_", {u"Song_1000.mp3", u"Song_-5.mp3"}, u"Song_1001"},
        {u"Vol.2_", {u"Vol.2_005"}, u"Vol.2_001"},
        {u"[100%]_", {u"[100%]_002.mp3"}, u"[100%]_003"},
        {u"Song_", {u"Song_2147483647.mp3", u"Song_2147483648.mp3"}, u"Song_2147483649"},
    };
    for (const auto& [prefix, present, expected] : cases) {
        const TemporaryStorage storage;
        for (const std::u16string& name : present)
            write_file(u"/Rings/" + name, "");
        EXPECT_EQ(make_unique_file_name(u"\\Rings\\", prefix, u"mp3"),
                  u"\\Rings/" + expected + u".mp3");
    }
}

} // namespace
} // namespace test

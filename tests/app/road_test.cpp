// The whole road of a ring tone, walked as a user walks it.

#include "base/path.h"
#include "platform/shell/launcher.h"
#include "platform/unicode.h"
#include "skinner/controls/control_check_box.h"
#include "skinner/controls/control_edit.h"
#include "skinner/controls/control_frame.h"
#include "tests/app/app_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <tuple>

namespace test {
namespace {

using namespace std::chrono_literals;
using skinner::ControlFrame;

// Runs each test once for every kind of device. WithPen and WithSoftKeys below are other names for
// this class, used to run some tests on fewer kinds.
class OnEachDevice : public AppTest, public testing::WithParamInterface<DeviceKind> {
protected:
    OnEachDevice()
        : AppTest(GetParam())
    {
    }

    // The launcher is shared by the whole process, and the one set by note_what_opens holds a
    // pointer to this object. It must be gone before the object is.
    ~OnEachDevice() override { platform::set_launcher(nullptr); }

    std::u16string folder_name() { return user.control<ControlFrame>(u"frmFolder").text(); }

    // Notes what the program asks the desktop to open, from now on.
    void note_what_opens()
    {
        // Nothing is really opened: the target is noted and success reported. Call this before the
        // step whose targets matter.
        platform::set_launcher([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }

    std::vector<std::string> opened;
};

INSTANTIATE_TEST_SUITE_P(, OnEachDevice, testing::ValuesIn(all_device_kinds),
                         [](const auto& kind) { return name_of(kind.param); });

TEST_P(OnEachDevice, ACutIsMarkedPreviewedSavedAndAssigned)
{
    user.start_program();
    EXPECT_EQ(device.title(), u"Peltora");
    // The times are places in the song, so the cut should run from 2 to 5.
    user.mark(u"Song.wav", 2s, 5s);
    ASSERT_EQ(user.view(), u"panelSave");

    user.press(u"chkPlay");
    // The preview lasts three seconds. Waiting four lets it end by itself, which must also clear
    // the check box.
    device.advance(4s);
    expect_stretch(heard(), 2, 5);
    EXPECT_FALSE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());

    user.press(u"btnSave");
    EXPECT_EQ(user.control<ControlFrame>(u"frmReport").text(),
              user.text(u"Ringtone_will_be_saved") + u' ' + ring_tone_folder());
    user.accept_name();
    ASSERT_EQ(user.view(), u"panelSave");
    expect_stretch(stretch_in(u"Song_001.mp3"), 2, 5);
    // Saving alone must leave the assigned ring tone as it was and keep the program open on
    // panelSave.
    EXPECT_EQ(assigned_ring_tone(), std::nullopt);

    user.press(u"btnAssign");
    // Song_001 now exists, so the proposal moves on to the next number. The text typed next
    // replaces the proposal as a whole.
    EXPECT_EQ(user.control<skinner::ControlEdit>(u"edtName").text(), u"Song_002");
    device.type(u"My 铃声");
    user.accept_name();
    // Assigning, unlike saving, also ends the program.
    EXPECT_EQ(user.exit_status(), 0);
    EXPECT_EQ(assigned_ring_tone(), ring_tone_folder() + u"/My 铃声.mp3");
    // Listed by name, not in the order they were made: the ring tone assigned last comes first.
    EXPECT_EQ(names_in(ring_tone_folder()),
              (std::vector<std::string>{"My 铃声.mp3", "Song_001.mp3"}));
}

TEST_P(OnEachDevice, TheNextStartIsWhereTheUserLeft)
{
    // Takes the first place in the folder, so that finding b.wav selected after the restart cannot
    // be mere chance.
    write_file(u"/Music/Rock/a.mp3", "");
    write_file(u"/Music/Rock/b.wav", read_file(u"/Song.wav"));
    user.start_program();
    EXPECT_EQ(folder_name(), u"我的设备");

    user.choose_language(u"English");
    EXPECT_EQ(folder_name(), u"My device");
    user.open(u"Music");
    user.open(u"Rock");
    user.open(u"b.wav");
    // The caption can be written out here because English was chosen above.
    user.press_bar_button(u"Cancel");
    user.choose_from_menu(u"Menu_Exit");
    ASSERT_EQ(user.exit_status(), 0);

    user.start_program();
    // The language must outlast the restart as well as the folder and the selected file; a Chinese
    // start would give another text.
    EXPECT_EQ(user.text(u"Select"), u"Select");
    EXPECT_EQ(folder_name(), u"\\Music\\Rock");
    EXPECT_EQ(user.files().current_item().name, u"b.wav");

    user.open(u"...");
    EXPECT_EQ(user.files().current_path(), u"\\Music\\Rock");
}

TEST_P(OnEachDevice, TurningTheScreenDisturbsNeitherTheMarkingNorADialog)
{
    user.start_program();
    user.open(u"Song.wav");
    device.advance(2s);
    // Two seconds after opening, the song is at 1. The turn must neither stop nor restart it, so
    // two seconds later the finish falls at 3.
    user.press(u"btnStart");
    device.turn_screen();
    device.advance(2s);
    EXPECT_EQ(user.control(u"panelFinish").size().x, 320);
    user.press(u"btnFinish");

    user.press(u"btnSave");
    device.type(u"Turned");
    // The name is typed before this turn and must survive it. The screen is upright again
    // afterwards, hence the width of 240 below.
    device.turn_screen();
    user.accept_name();
    EXPECT_EQ(user.control(u"panelSave").size().x, 240);
    expect_stretch(stretch_in(u"Turned.mp3"), 1, 3);
}

TEST_P(OnEachDevice, HelpAndAboutOpenWhatTheLanguageNames)
{
    note_what_opens();
    user.start_program();
    user.choose_from_menu(u"Menu_Help");

    user.choose_from_menu(u"Menu_About");
    EXPECT_EQ(user.control<ControlFrame>(u"frmProduct").text(), u"Norvel Peltora v1.15");
    EXPECT_FALSE(user.control(u"btnLOGO").is_visible());
    // The button must still work after the dialog has been laid out anew.
    device.turn_screen();
    user.press(u"btnNorvel");
    user.press(u"btnOk");

    EXPECT_EQ(user.view(), u"panelFile");
    // The program starts in Chinese here, so both targets are the Chinese ones, in the order they
    // were asked for.
    EXPECT_EQ(opened, (std::vector<std::string>{host_path(u"%app_path%/help/Chinese.html"),
                                                "https://norvel.example.org/zh/"}));
}

using WithPen = OnEachDevice;

// The alias has its own name as a test suite, so it needs its own list of devices and does not run
// on those given for OnEachDevice.
INSTANTIATE_TEST_SUITE_P(, WithPen,
                         testing::Values(DeviceKind::PocketPC, DeviceKind::PocketPCClassic),
                         [](const auto& kind) { return name_of(kind.param); });

TEST_P(WithPen, TurningTheScreenLeavesTheFocusWhereItWas)
{
    // No link is meant to open here. Noting the targets lets the empty list at the end prove it.
    note_what_opens();
    user.start_program();
    user.choose_from_menu(u"Menu_About");
    ASSERT_TRUE(user.control(u"btnOk").has_focus());
    device.turn_screen();
    EXPECT_TRUE(user.control(u"btnOk").has_focus());

    device.press(VK_TAB);
    ASSERT_TRUE(user.control(u"btnNorvel").has_focus());
    device.turn_screen();
    EXPECT_TRUE(user.control(u"btnNorvel").has_focus());
    // From btnNorvel, the focus moves on to a control that closes the dialog on Enter. Had the
    // focus been lost or stayed on the link, the view or the list of targets would differ.
    device.press(VK_TAB);
    device.press(VK_RETURN);
    EXPECT_EQ(user.view(), u"panelFile");
    EXPECT_EQ(opened, std::vector<std::string>{});
}

using WithSoftKeys = OnEachDevice;

INSTANTIATE_TEST_SUITE_P(, WithSoftKeys,
                         testing::Values(DeviceKind::PocketPC, DeviceKind::Smartphone),
                         [](const auto& kind) { return name_of(kind.param); });

TEST_P(WithSoftKeys, TheLeftKeyAloneWalksTheWholeRoad)
{
    // Selects the song in advance, so that the first press opens it without any move in the list.
    write_file(u"%app_path%/Settings.xml",
               R"(<Settings><Filelist SelectedPath="\Song.wav"/></Settings>)");
    user.start_program();

    // Each press acts on the caption just checked. Start comes two seconds after Select, with the
    // song at 1, and Finish two seconds later, at 3. Assign opens the dialog for the name, which
    // the fifth press accepts.
    for (const char16_t* key : {u"Select", u"Start", u"Finish", u"Assign"}) {
        EXPECT_EQ(device.bar_captions().at(0), user.text(key));
        device.press_left_soft_key();
        device.advance(2s);
    }
    device.press_left_soft_key();
    // The conversion takes a while, and the program ends only when it is done.
    ASSERT_TRUE(device.advance_until([&] { return device.has_ended(); }));
    EXPECT_EQ(assigned_ring_tone(), ring_tone_folder() + u"/Song_001.mp3");
    expect_stretch(stretch_in(u"Song_001.mp3"), 1, 3);
}

using UnderAUmaskThatMakesFilesReadOnly = AppTest;

// What the program makes anew is read-only, the draft that a killed program left too; what the
// user made stays as they made it.
TEST_F(UnderAUmaskThatMakesFilesReadOnly, TheLeftKeyGetsPastALeftDraftAndKeepsTheUsersFiles)
{
    namespace fs = std::filesystem;
    const fs::path settings = host_path(u"%app_path%/Settings.xml");
    // Lies one folder above the program's own. It is written inside that folder first and then
    // moved out, and the settings become a link to it.
    const fs::path kept = settings.parent_path().parent_path() / "kept.xml";
    const std::string written = R"(<Settings><Filelist SelectedPath="\Song.wav"/></Settings>)";
    write_file(u"%app_path%/kept.xml", written);
    fs::rename(host_path(u"%app_path%/kept.xml"), kept);
    fs::permissions(kept, fs::perms(0600));
    fs::create_symlink(kept, settings);
    write_file(u"/Windows/registry.ini", "");
    write_file(u"/Windows/Rings/.ringtone.part", "left");
    // A draft without write permission, as a killed program would leave under this umask. Simply
    // opening it for writing again would be refused to an ordinary user.
    fs::permissions(host_path(u"/Windows/Rings/.ringtone.part"), fs::perms(0444));

    // Set only after the files above are made, so that they keep their own permissions. It takes
    // the write bits from new files: 0666 becomes 0444.
    const mode_t umask_before = umask(0222);
    user.start_program();
    for (int press = 0; press < 4; ++press) {
        device.press_left_soft_key();
        device.advance(2s);
    }
    device.press_left_soft_key();
    const bool has_ended = device.advance_until([&] { return device.has_ended(); });
    // The umask belongs to the whole process. It is put back before the first ASSERT, because a
    // failed one leaves the test at once and later tests would inherit it. That is why the result
    // is held in has_ended.
    umask(umask_before);

    ASSERT_TRUE(has_ended);
    EXPECT_EQ(assigned_ring_tone(), ring_tone_folder() + u"/Song_001.mp3");
    EXPECT_EQ(names_in(ring_tone_folder()), std::vector<std::string>{"Song_001.mp3"});
    // Made before the umask changed, so it must keep its write bit. A file made in its place would
    // have 0444.
    EXPECT_EQ(fs::status(host_path(u"/Windows/registry.ini")).permissions(), fs::perms(0644));
    EXPECT_TRUE(fs::is_symlink(settings));
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0600));
    // The link is still there and its target keeps 0600, yet the text has changed: the settings
    // were written through the link and did not replace it.
    EXPECT_NE(read_text_file(u"%app_path%/Settings.xml"), written);
}

class WithToolBar : public AppTest {
protected:
    WithToolBar()
        : AppTest(DeviceKind::PocketPCClassic)
    {
    }
};

TEST_F(WithToolBar, TheLeftKeyAloneWalksTheWholeRoadAfterASongWasLeft)
{
    user.start_program();
    const Names list_bar = {user.text(u"Select"), user.text(u"Menu")};
    EXPECT_EQ(device.bar_captions(), list_bar);
    // Opening the song and going back leaves it selected, so Select in the loop opens it again.
    // The bar must return to the captions of the list.
    user.open(u"Song.wav");
    device.press_back();
    EXPECT_EQ(device.bar_captions(), list_bar);

    for (const char16_t* key : {u"Select", u"Start", u"Finish", u"Assign"}) {
        EXPECT_EQ(device.bar_captions().at(0), user.text(key));
        device.press_left_soft_key();
        device.advance(2s);
    }
    // The name's dialog has no bar: its OK is on the screen, and Enter is OK.
    EXPECT_EQ(device.bar_captions(), Names{});
    device.press(VK_RETURN);
    ASSERT_TRUE(device.advance_until([&] { return device.has_ended(); }));
    expect_stretch(stretch_in(u"Song_001.mp3"), 1, 3);
}

class OnEachSmartphone : public AppTest,
                         public testing::WithParamInterface<std::tuple<SIZE, std::u16string>> {
protected:
    OnEachSmartphone()
        : AppTest(DeviceKind::Smartphone, std::get<SIZE>(GetParam()))
    {
    }
};

// Four screen sizes with two languages make eight runs, with names such as 176x220Chinese. The
// names hold only letters and digits, as GoogleTest asks of them.
INSTANTIATE_TEST_SUITE_P(, OnEachSmartphone,
                         testing::Combine(testing::Values(SIZE{176, 220}, SIZE{240, 320},
                                                          SIZE{352, 416}, SIZE{480, 640}),
                                          testing::Values(u"Chinese", u"English")),
                         [](const auto& info) {
                             const SIZE screen = std::get<SIZE>(info.param);
                             return std::to_string(screen.cx) + "x" + std::to_string(screen.cy) +
                                    platform::to_utf8(std::get<std::u16string>(info.param));
                         });

TEST_P(OnEachSmartphone, TypingAfterATurnReplacesTheProposedName)
{
    user.start_program();
    user.choose_language(std::get<std::u16string>(GetParam()));
    user.mark(u"Song.wav", 1s, 3s);
    user.press(u"btnSave");
    // The proposed name is selected when the dialog opens. The turn must keep that selection, or
    // the typed text would be added to the name instead of replacing it.
    device.turn_screen();
    device.type(u"Turned");
    // Two steps left from the end of "Turned" put the caret after "Turn". The next turn must keep
    // it there, so the mark lands inside the word.
    device.press(VK_LEFT);
    device.press(VK_LEFT);
    device.turn_screen();
    device.type(u"!");
    EXPECT_EQ(user.control<skinner::ControlEdit>(u"edtName").text(), u"Turn!ed");
    user.accept_name();
    EXPECT_EQ(names_in(ring_tone_folder()), std::vector<std::string>{"Turn!ed.mp3"});
}

class WithEachFormat : public AppTest, public testing::WithParamInterface<AudioFormat> {};

INSTANTIATE_TEST_SUITE_P(, WithEachFormat, testing::ValuesIn(audio_formats),
                         [](const auto& format) { return name_of(format.param); });

TEST_P(WithEachFormat, TheRingToneHoldsWhatWasHeardBetweenTheMarks)
{
    const std::u16string name = u"Tune." + extension_of(GetParam());
    write_file(u'/' + name, build_sweep_file(GetParam(), 10));
    user.start_program();

    user.open(name);
    device.advance(3500ms);
    // Read from the speaker just before each press, so the ring tone is compared with what the
    // user really heard in this format, not with times worked out from the clock.
    const double heard_at_start = heard().end;
    user.press(u"btnStart");
    device.advance(3s);
    const double heard_at_finish = heard().end;
    user.press(u"btnFinish");
    // Guards the comparison below: three seconds of waiting must have played three seconds of
    // song.
    EXPECT_NEAR(heard_at_finish - heard_at_start, 3, 0.1);

    user.press(u"btnSave");
    user.accept_name();
    expect_stretch(stretch_in(u"Tune_001.mp3"), heard_at_start, heard_at_finish);
}

} // namespace
} // namespace test

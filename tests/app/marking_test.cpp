#include "skinner/controls/control_check_box.h"
#include "tests/app/app_fixture.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class Marking : public AppTest {
protected:
    Marking()
    {
        // A position in this file counts blocks of 320 sample frames.
        write_file(u"/Speech.wav", build_audio_file(AudioFormat::Gsm, sweep(3, 8000)));
        user.start_program();
    }

    Stretch saved_stretch()
    {
        user.press(u"btnSave");
        user.accept_name();
        return stretch_in(u"Song_001.mp3");
    }
};

TEST_F(Marking, TheEndOfTheFileFinishesACutThatHasAStart)
{
    user.open(u"Song.wav");
    device.advance(11500ms);
    EXPECT_EQ(user.view(), u"panelFile");
    EXPECT_GT(device.record().kept_awake, 0);

    user.open(u"Song.wav");
    device.advance(9s);
    user.press(u"btnStart");
    device.advance(2500ms);
    ASSERT_EQ(user.view(), u"panelSave");
    expect_stretch(saved_stretch(), 8, 10);
}

TEST_F(Marking, ACutOfAThousandUnitsOrLessIsDropped)
{
    // A second of this file is 22,050 units.
    user.mark(u"Song.wav", 1s, 1040ms);
    EXPECT_EQ(user.view(), u"panelFile");
    user.mark(u"Song.wav", 1s, 1050ms);
    EXPECT_EQ(user.view(), u"panelSave");

    // The thousand are sample frames even where a unit is a block: 200 ms of GSM are five blocks.
    user.press_bar_button(user.text(u"Cancel"));
    user.mark(u"Speech.wav", 1s, 1100ms);
    EXPECT_EQ(user.view(), u"panelFile");
    user.mark(u"Speech.wav", 1s, 1200ms);
    EXPECT_EQ(user.view(), u"panelSave");
}

TEST_F(Marking, TheBarAndTheArrowsSeekButNeverBeforeTheStart)
{
    user.open(u"Song.wav");
    device.advance(1100ms);
    device.tap(user.point_on(u"pbPosition", 0.5));
    device.advance(3s);
    user.press(u"btnStart");

    // What had been read ahead was still heard first: 1.2 s of buffers and the rest of one pull.
    const double start = 5 + 3 - (16384.0 / 11025 - 0.1);

    device.tap(user.point_on(u"pbPosition", 0.1));
    device.press(VK_LEFT);
    device.advance(3500ms);
    user.press(u"btnFinish");
    ASSERT_EQ(user.view(), u"panelSave");
    EXPECT_NEAR(saved_stretch().start, start, 0.15);
}

TEST_F(Marking, RightRunsToTheEndOfTheFileAndNoFurther)
{
    user.open(u"Song.wav");
    device.advance(2s);
    user.press(u"btnStart");
    for (int press = 0; press < 100; ++press) {
        device.tap(user.point_on(u"pbPosition", 0.99));
        device.press(VK_RIGHT);
    }
    device.advance(5s);
    ASSERT_EQ(user.view(), u"panelSave");
    expect_stretch(saved_stretch(), 1, 10);
}

TEST_F(Marking, MarkingAgainDuringAPreviewStartsAfresh)
{
    user.mark(u"Song.wav", 4s, 6s);
    user.press(u"chkPlay");
    device.advance(1500ms);
    user.press(u"btnReedit");
    EXPECT_FALSE(user.speaker().playbacks().back().is_open);
    EXPECT_FALSE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());

    device.advance(3s);
    EXPECT_EQ(user.view(), u"panelStart");
    expect_stretch(heard(), 0, 2);
}

TEST_F(Marking, BackBeforeTheFileHasStartedLeavesItSilent)
{
    user.open(u"Song.wav");
    device.press(VK_ESCAPE);
    device.advance(2s);
    EXPECT_EQ(user.view(), u"panelFile");
    EXPECT_TRUE(user.speaker().playbacks().empty());
}

TEST_F(Marking, AFileThatCannotBePlayedLeadsBackToTheList)
{
    user.open(u"Song.wav");
    write_file(u"/Song.wav", "no longer any kind of audio");
    device.advance(1s);
    EXPECT_EQ(user.view(), u"panelFile");

    user.open(u"Song.wav");
    EXPECT_EQ(user.view(), u"panelFile");
}

} // namespace
} // namespace test

#include "platform/wave/guarded_sink.h"
#include "skinner/controls/control_check_box.h"
#include "tests/app/app_fixture.h"
#include "tests/support/process.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Stall = CaptureSink::Stall;

// A sound device behind a pipe that nobody reads: its openings or its writes never return while
// the program runs. The program sees it as the desktop gives it, behind a guard.
class UnansweringDevice : public AppTest, public testing::WithParamInterface<Stall> {
protected:
    UnansweringDevice()
    {
        user.speaker().stall(GetParam());
        platform::set_wave_sink(&guarded);
        user.start_program();
    }

    ~UnansweringDevice() override
    {
        device.end_program();
        user.speaker().stall(Stall::Nothing);
    }

    int reports = 0;
    platform::GuardedSink guarded{user.speaker(), [this] { ++reports; }};
};

INSTANTIATE_TEST_SUITE_P(, UnansweringDevice, testing::Values(Stall::Opening, Stall::Writing),
                         [](const auto& stall) {
                             return stall.param == Stall::Opening ? "Opening" : "Writing";
                         });

TEST_P(UnansweringDevice, TheProgramAnswersAndTheMarksFollowTheClock)
{
    // The song starts a second after its choice. The device's clock stands still while its call
    // gets under way on a thread of its own.
    user.open(u"Song.wav");
    device.advance(1s);
    ASSERT_TRUE(eventually([&] { return user.speaker().stalled_calls() == 1; }));
    device.advance(1s);
    device.turn_screen();
    device.advance(1s);
    user.press(u"btnStart");
    device.advance(1600ms);
    user.press(u"btnFinish");
    ASSERT_EQ(user.view(), u"panelSave");
    EXPECT_EQ(reports, 1);

    // The first moment of playback went to waiting for the device.
    user.press(u"chkPlay");
    device.advance(1500ms);
    EXPECT_TRUE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());
    device.advance(200ms);
    EXPECT_FALSE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());

    user.press(u"btnAssign");
    user.accept_name();
    EXPECT_EQ(user.exit_status(), 0);
    ASSERT_EQ(assigned_ring_tone(), ring_tone_folder() + u"/Song_001.mp3");
    const double waited = std::chrono::duration<double>(platform::sink_answer_time).count();
    expect_stretch(stretch_in(u"Song_001.mp3"), 2 - waited, 3.6 - waited);
    EXPECT_EQ(reports, 1);
}

TEST_P(UnansweringDevice, ClosingTheProgramEndsItAtOnceAndKeepsTheSettings)
{
    user.open(u"Song.wav");
    device.advance(1200ms);
    ASSERT_TRUE(eventually([&] { return user.speaker().stalled_calls() == 1; }));
    device.close_program();

    EXPECT_EQ(user.exit_status(), 0);
    EXPECT_NE(read_text_file(u"%app_path%/Settings.xml").find("\\Song.wav"), std::string::npos);
}

} // namespace
} // namespace test

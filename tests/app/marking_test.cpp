/*
 * Drives the running program through its screens to check how the start and finish of a cut are
 * set, by the buttons, by seeking and by the end of a song. The tests move simulated time with
 * device.advance and compare what the speaker played, from heard(), with what a saved ring tone
 * holds. Sound begins about a second after a file is opened, so a button pressed two seconds after
 * opening marks second 1 of the song. The Skipping tests repeat their checks for three audio
 * formats and two ways to seek, keep a list of the skips made, and judge their sound at the end.
 */
#include "skinner/controls/control_check_box.h"
#include "skinner/controls/control_progress.h"
#include "tests/app/app_fixture.h"

#include <filesystem>
#include <tuple>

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

    // Needs panelSave to be open. It accepts the proposed name, so it works for the first ring
    // tone made from Song.wav in a test; after that, Song_001 is taken and another name is
    // proposed.
    Stretch saved_stretch()
    {
        user.press(u"btnSave");
        user.accept_name();
        return stretch_in(u"Song_001.mp3");
    }
};

TEST_F(Marking, TheEndOfTheFileFinishesACutThatHasAStart)
{
    // Without a start mark, running out of song leads back to the list and makes no cut.
    user.open(u"Song.wav");
    device.advance(11500ms);
    EXPECT_EQ(user.view(), u"panelFile");
    EXPECT_GT(device.record().kept_awake, 0);

    // Nine seconds after opening, the song is at 8. Another 2.5 seconds run past its end at 10,
    // which sets the finish without btnFinish.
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
    // 40 ms are 882 units, too few; the 50 ms below are about 1,102, enough to keep.
    EXPECT_EQ(user.view(), u"panelFile");
    user.mark(u"Song.wav", 1s, 1050ms);
    EXPECT_EQ(user.view(), u"panelSave");

    // The thousand are sample frames even where a unit is a block: 200 ms of GSM are five blocks.
    user.press_bar_button(user.text(u"Cancel"));
    // At 8,000 frames a second, 100 ms are 800 frames and are dropped, while 200 ms are 1,600 and
    // are kept. Counted in blocks, both would fall far below a thousand.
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
    // Taken from the speaker instead of worked out from the tap, since the tap only lands near the
    // middle of the song.
    const double start = heard().end;
    user.press(u"btnStart");

    // A tenth of the way along lies well before the start mark, so the seek stops at the mark. The
    // left key then has nowhere further back to go.
    device.tap(user.point_on(u"pbPosition", 0.1));
    device.press(VK_LEFT);
    device.advance(1500ms);
    expect_stretch(heard(), start, start + 1.5);
    user.press(u"btnFinish");
    ASSERT_EQ(user.view(), u"panelSave");
    expect_stretch(saved_stretch(), start, start + 1.5);
}

TEST_F(Marking, RightRunsToTheEndOfTheFileAndNoFurther)
{
    user.open(u"Song.wav");
    device.advance(2s);
    user.press(u"btnStart");
    // Far more skips than the song has room for. The finish must still be its end at 10, with the
    // start at 1 untouched.
    for (int press = 0; press < 100; ++press) {
        device.tap(user.point_on(u"pbPosition", 0.99));
        device.press(VK_RIGHT);
    }
    device.advance(5s);
    ASSERT_EQ(user.view(), u"panelSave");
    expect_stretch(saved_stretch(), 1, 10);
}

TEST_F(Marking, ASkipInAFileThatIsGoneGoesOnInWhatIsOpen)
{
    user.open(u"Song.wav");
    device.advance(2s);
    std::filesystem::remove(host_path(u"/Song.wav"));
    // The song is at 1 when its file goes. The key skips a twentieth of ten seconds, so sound goes
    // on from 1.5 and reaches 2.5 a second later.
    device.press(VK_RIGHT);
    device.advance(1s);
    expect_stretch(heard(), 1.5, 2.5);
}

TEST_F(Marking, MarkingAgainDuringAPreviewStartsAfresh)
{
    user.mark(u"Song.wav", 4s, 6s);
    user.press(u"chkPlay");
    device.advance(1500ms);
    user.press(u"btnReedit");
    // Going back to marking must close the preview's playback at once, before any time passes, and
    // clear its check box.
    EXPECT_FALSE(user.speaker().playbacks().back().is_open);
    EXPECT_FALSE(user.control<skinner::ControlCheckBox>(u"chkPlay").is_checked());

    device.advance(3s);
    EXPECT_EQ(user.view(), u"panelStart");
    expect_stretch(heard(), 0, 2);
}

TEST_F(Marking, BackBeforeTheFileHasStartedLeavesItSilent)
{
    user.open(u"Song.wav");
    // Pressed within the second before sound begins. The two seconds that follow show that no
    // playback is opened late.
    device.press(VK_ESCAPE);
    device.advance(2s);
    EXPECT_EQ(user.view(), u"panelFile");
    EXPECT_TRUE(user.speaker().playbacks().empty());
}

TEST_F(Marking, AFileThatCannotBePlayedLeadsBackToTheList)
{
    user.open(u"Song.wav");
    // The file is replaced after it was opened but before it sounds, so the failure shows only
    // when playing should begin. The second attempt meets the bad file from the outset.
    write_file(u"/Song.wav", "no longer any kind of audio");
    device.advance(1s);
    EXPECT_EQ(user.view(), u"panelFile");

    user.open(u"Song.wav");
    EXPECT_EQ(user.view(), u"panelFile");
}

enum class SkipBy { RightKey, Bar };

class Skipping : public AppTest,
                 public testing::WithParamInterface<std::tuple<AudioFormat, SkipBy>> {
protected:
    static constexpr double song_seconds = 20;

    // The longest that a skip may take to be heard.
    static constexpr auto first_sound = 120ms;

    // The index of the playback that a skip opened, and the second of the song where it should
    // begin. An index is kept because the playback goes on growing after the skip.
    struct Skip {
        std::size_t playback;
        double place;
    };

    Skipping()
    {
        const std::u16string name = u"/Tune." + extension_of(std::get<AudioFormat>(GetParam()));
        write_file(name, build_sweep_file(std::get<AudioFormat>(GetParam()), song_seconds));
        user.start_program();
        user.open(name.substr(1));
        device.advance(1s);
    }

    // Forward by a twentieth of the song with the key; with the pen to the point `along` the bar.
    void skip(double along)
    {
        const double from = heard().end;
        const std::vector<Playback> before = user.speaker().playbacks();
        double place = from + song_seconds / 20;
        if (std::get<SkipBy>(GetParam()) == SkipBy::Bar) {
            const auto& bar = user.control<skinner::ControlProgress>(u"pbPosition");
            // The pen lands on a whole pixel, so the expected place is worked out from that pixel
            // and not from `along` itself.
            const liba::Point point = {static_cast<int>(bar.size().x * along), bar.size().y / 2};
            place = bar.fraction_at(bar.position() + point) * song_seconds;
            device.tap(user.point_on(u"pbPosition", along));
        } else {
            device.press(VK_RIGHT);
        }

        // The old place falls silent at once, and the new one sounds within the time allowed.
        device.advance(first_sound);
        const std::vector<Playback> after = user.speaker().playbacks();
        ASSERT_EQ(after.size(), before.size() + 1);
        // The old playback must not have grown since the skip; the sound that follows belongs to a
        // new one.
        EXPECT_EQ(after.at(before.size() - 1).heard, before.back().heard);
        EXPECT_GT(after.back().seconds(), 0);
        skips_.push_back({before.size(), place});
    }

    // Presses the button a little after a skip. Returns what was heard then.
    double skip_and_press(double along, std::u16string_view button)
    {
        skip(along);
        // Together with the wait inside skip, this makes 300 ms between the skip and the button.
        device.advance(300ms - first_sound);
        const double heard_now = heard().end;
        const double bar_place =
            user.control<skinner::ControlProgress>(u"pbPosition").fraction() * song_seconds;
        EXPECT_NEAR(bar_place, heard_now, 0.15);
        user.press(button);
        return heard_now;
    }

    // What sounded first after each skip, once a codec has settled.
    void expect_skips_to_their_places()
    {
        constexpr double settling = 0.05;
        const std::vector<Playback> playbacks = user.speaker().playbacks();
        for (const Skip& skip : skips_) {
            const Sound sound = sound_of(playbacks.at(skip.playback));
            // The sweep tells the time by its sound. A skip to 5 is read 0.05 seconds in, as about
            // 5.05, and taking the 0.05 off again gives where it began.
            EXPECT_NEAR(sweep_time_at(sound, settling) - settling, skip.place, 0.12);
        }
    }

    std::vector<Skip> skips_;
};

INSTANTIATE_TEST_SUITE_P(, Skipping,
                         testing::Combine(testing::Values(AudioFormat::Pcm, AudioFormat::Gsm,
                                                          AudioFormat::Mp3),
                                          testing::Values(SkipBy::RightKey, SkipBy::Bar)),
                         [](const auto& info) {
                             return name_of(std::get<AudioFormat>(info.param)) +
                                    (std::get<SkipBy>(info.param) == SkipBy::Bar ? "Bar" : "Right");
                         });

TEST_P(Skipping, TheNewPlaceSoundsAtOnceAndTheMarksHoldWhatWasHeard)
{
    // About two seconds have been heard by now. With the key the skips go a second forward each;
    // with the bar they go to 5 and 10, so the finish stays after the start either way.
    device.advance(2s);
    const double heard_at_start = skip_and_press(0.25, u"btnStart");
    device.advance(1500ms);
    const double heard_at_finish = skip_and_press(0.5, u"btnFinish");

    ASSERT_EQ(user.view(), u"panelSave");
    user.press(u"btnSave");
    user.accept_name();
    expect_stretch(stretch_in(u"Tune_001.mp3"), heard_at_start, heard_at_finish);
    expect_skips_to_their_places();
}

} // namespace
} // namespace test

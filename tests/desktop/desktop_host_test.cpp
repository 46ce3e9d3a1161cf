/*
 * Drives a real program on a virtual X display and checks the window, the input and the clipboard
 * from outside. xdotool plays the user, the program prints what reaches it, and the tests wait for
 * those lines or for pixels in a picture of the window. Both kinds of check wait, because the
 * program and the display run on their own time.
 */
#include "tests/desktop/virtual_display.h"
#include "tests/support/temporary_storage.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

class DesktopHostTest : public testing::Test {
protected:
    // Programs started here share one display and one storage root. The UTF-8 locale lets text
    // such as 铃 through, and the empty XMODIFIERS names no X input method to stand between the
    // keys and the program.
    test::Process start(const std::string& text_to_copy) const
    {
        return test::Process({ECHO_PROGRAM, text_to_copy}, {{"DISPLAY", display.name()},
                                                            {"PELTORA_ROOT", storage.layout().root},
                                                            {"LC_ALL", "C.UTF-8"},
                                                            {"XMODIFIERS", ""}});
    }

    // Drawing reaches the display some time after the input, so the picture is taken again until
    // the pixel matches or the wait gives up.
    bool eventually_shows(POINT point, platform::Pixel pixel) const
    {
        return test::eventually(
            [&] { return display.picture_of(window).at(point.x, point.y) == pixel; });
    }

    test::TemporaryStorage storage;
    test::VirtualDisplay display;
    // start() uses the storage and the display, so both must be declared above. They also outlive
    // the program, as members are destroyed in reverse order.
    test::Process program = start("铃声 one");
    test::VirtualDisplay::WindowId window = display.focus_window_of(program);
    std::string window_id = std::to_string(window);
};

TEST_F(DesktopHostTest, TheMouseIsThePenAndTheWindowShowsWhatItDraws)
{
    // Waits for the first drawing, so the mouse does not act on a window that is not ready.
    EXPECT_TRUE(eventually_shows({50, 100}, 0x0A141E));
    display.xdotool({"mousemove", "--window", window_id, "50", "100", "click", "3"});
    EXPECT_TRUE(program.await_output("hold 50 100\n"));
    EXPECT_TRUE(eventually_shows({50, 100}, 0xC86432));
    // The neighbouring pixel keeps the background colour, which shows that the touch landed on the
    // exact point.
    EXPECT_TRUE(eventually_shows({51, 100}, 0x0A141E));

    display.xdotool({"mousemove", "--window", window_id, "9", "90", "click", "1"});
    EXPECT_TRUE(program.await_output("tap 9 90\n"));
    // The right button gives a hold at once; the left one does so when it stays down, as here, and
    // a tap when it is let go quickly.
    display.xdotool({"mousemove", "--window", window_id, "70", "120", "mousedown", "1"});
    EXPECT_TRUE(program.await_output("hold 70 120\n"));
    display.xdotool({"mouseup", "1"});

    // What was covered is drawn again.
    display.xdotool({"windowunmap", "--sync", window_id, "windowmap", "--sync", window_id});
    EXPECT_TRUE(eventually_shows({70, 120}, 0xC86432));
}

TEST_F(DesktopHostTest, KeysArriveWithWhatTheyType)
{
    display.xdotool({"key", "a", "Return", "Left", "F5", "comma", "U94C3"});
    // This line comes from the last key, so the output is complete when it is compared as a whole
    // below.
    EXPECT_TRUE(program.await_output("text 铃\n"));
    // F5 leaves no line at all, the arrow types no character, the comma arrives with key code 0,
    // and 铃 comes as text without key lines.
    EXPECT_EQ(program.output(), "down 65\nchar 97\nup 65\n"
                                "down 13\nchar 13\nup 13\n"
                                "down 37\nup 37\n"
                                "down 0\nchar 44\nup 0\n"
                                "text 铃\n");
}

TEST_F(DesktopHostTest, AHeldKeyRepeatsAndGoesUpOnce)
{
    display.xdotool({"keydown", "Down"});
    // One keydown gives all three lines, through the display's own key repeat.
    EXPECT_TRUE(program.await_output("down 40\ndown 40\ndown 40\n"));
    display.xdotool({"keyup", "Down"});
    EXPECT_TRUE(program.await_output("up 40\n"));
    const std::string output = program.output();
    // X reports a release before each repeated press. Taking the output from its first "up" shows
    // that none of those got through.
    EXPECT_EQ(output.substr(output.find("up")), "up 40\n");
}

TEST_F(DesktopHostTest, TextPassesThroughTheDesktopsClipboard)
{
    // The first paste comes before anything was copied and finds nothing; the copy then puts the
    // program's own text there.
    display.xdotool({"key", "ctrl+v", "ctrl+c", "ctrl+v"});
    EXPECT_TRUE(program.await_output("pasted []"));
    EXPECT_TRUE(program.await_output("pasted [铃声 one]"));

    const test::Process other = start("two");
    display.focus_window_of(other);
    display.xdotool({"key", "ctrl+v"});
    // The second program was started with "two" but pastes the first one's text, so it came across
    // from another process.
    EXPECT_TRUE(other.await_output("pasted [铃声 one]"));
}

TEST_F(DesktopHostTest, AKeyThatIsHeldWhenTheFocusLeavesGoesUp)
{
    display.xdotool({"keydown", "Shift_L"});
    EXPECT_TRUE(program.await_output("down 16\n"));
    // The other program lives until the end of this statement, long enough to take the focus.
    // Shift is still held, so "up 16" can only come from losing the focus.
    display.focus_window_of(start("other"));
    EXPECT_TRUE(program.await_output("up 16\n"));
}

TEST_F(DesktopHostTest, F9TurnsTheWindowAndItsCloseButtonEndsTheProgram)
{
    EXPECT_EQ(display.picture_of(window).bounds(), (RECT{0, 0, 240, 320}));
    display.xdotool({"key", "F9"});
    // The new size arrives some time after the key, so the bounds are polled until width and
    // height have changed places.
    EXPECT_TRUE(test::eventually([&] {
        return display.picture_of(window).bounds() == RECT{0, 0, 320, 240};
    }));

    display.ask_to_close(window);
    // Closing the window must end the process by itself, with status 0; the output is shown if it
    // does not.
    EXPECT_EQ(program.wait(), 0) << program.output();
}

} // namespace
} // namespace desktop

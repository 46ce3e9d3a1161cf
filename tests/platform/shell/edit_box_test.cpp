/*
 * Types, taps and sends edit messages to an edit box on a simulated Smartphone, then checks its
 * text, caret, selection, picture and the notices its parent gets. The fixture builds the device,
 * a form and a focused box before each test. A second fixture adds a long text of equal
 * characters, so that scrolling by whole characters leaves the picture unchanged and a partly
 * shown character would give itself away.
 */
#include "platform/shell/edit_box.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/theme.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace test;

class EditBoxTest : public testing::Test {
protected:
    EditBoxTest() { SetFocus(box); }

    HWND create_box(unsigned style) const
    {
        // No id is passed, so the box has id 0, which is the low word of the notices it sends.
        return CreateWindowExW(0, u"edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10,
                               100, 30, form.handle);
    }

    std::u16string text() const { return GetWindowTextW(box); }

    // The order of these members matters: the window needs the device, and create_box uses the
    // form's handle while box is being initialized.
    Device device{DeviceKind::Smartphone};
    ProbeWindow form;
    HWND box = create_box(ES_AUTOHSCROLL);
};

TEST_F(EditBoxTest, EachChangeAndNothingElseIsAnnouncedToTheParent)
{
    // Four changes are expected: the text being set, 'a' replacing the selected "song", '铃', and
    // Delete taking the 'a' away. Return, Home and Back at the very start change nothing and must
    // stay silent.
    SetWindowTextW(box, u"song_001");
    SendMessageW(box, EM_SETSEL, 0, 4);
    device.type(u"a铃");
    device.press(VK_RETURN);
    device.press(VK_HOME);
    device.press(VK_BACK);
    device.press(VK_DELETE);

    EXPECT_EQ(text(), u"铃_001");
    EXPECT_EQ(form.wparams(WM_COMMAND), WParams(4, MAKEWPARAM(0, EN_CHANGE)));
    EXPECT_EQ(form.lparams(WM_COMMAND), LParams(4, to_param(box)));
}

TEST_F(EditBoxTest, BackDeletesOneWholeCharacterAsItGoesDown)
{
    device.type(u"a\U0001F3B5");
    // The key going down removes both units of the note. If its release deleted as well, the 'a'
    // would be gone too.
    SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(0, VK_TBACK));
    SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(MOD_KEYUP, VK_TBACK));
    EXPECT_EQ(text(), u"a");
}

TEST_F(EditBoxTest, ItsModesLimitWhatIsTyped)
{
    // The number mode drops the letters and keeps 1 and 2; once read-only, the box refuses both
    // typing and Back.
    SendMessageW(box, EM_SETINPUTMODE, 0, EIM_NUMBERS);
    device.type(u"a1b2");
    SendMessageW(box, EM_SETREADONLY, 1);
    device.type(u"3");
    device.press(VK_BACK);
    EXPECT_EQ(text(), u"12");
}

TEST_F(EditBoxTest, TheSelectionMovesThroughTheClipboardButAPasswordDoesNot)
{
    device.type(u"abc");
    // This selects "c", and cutting leaves "ab". The tap at the left edge puts the caret at the
    // start, so pasting gives "cab".
    device.press_with(VK_SHIFT, VK_LEFT);
    device.press_with(VK_CONTROL, 'X');
    device.tap(ClientToScreen(box, {1, 15}));
    device.press_with(VK_CONTROL, 'V');
    EXPECT_EQ(text(), u"cab");

    SetFocus(create_box(ES_PASSWORD));
    device.type(u"secret");
    device.press_with(VK_CONTROL, 'A');
    device.press_with(VK_CONTROL, 'C');
    // Copying from the password box must leave the "c" of the earlier cut in place.
    EXPECT_EQ(device.record().clipboard, u"c");
}

TEST_F(EditBoxTest, TellsWhereTheSelectionStartsAndEnds)
{
    device.type(u"abc");
    device.press_with(VK_SHIFT, VK_LEFT);
    device.press_with(VK_SHIFT, VK_LEFT);
    int start = -1;
    int end = -1;
    // The selection was made from right to left, yet the start is still the smaller end.
    SendMessageW(box, EM_GETSEL, to_param(&start), static_cast<LPARAM>(to_param(&end)));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
}

TEST_F(EditBoxTest, ALongTextScrollsToShowTheCaret)
{
    device.type(u"a name that is much too long");
    const Bitmap before = device.screen();
    // The text is already wider than the box, so the new letter can show only if the view follows
    // the caret.
    device.type(u"W");
    EXPECT_FALSE(device.screen() == before);
}

// A text of 30 characters of one width, in a box that shows fewer of them.
class LongTextTest : public EditBoxTest {
protected:
    static constexpr int length = 30;
    // This hides the fixture's text() function within these tests.
    const std::u16string text = std::u16string(length, u'铃');
    const int width = theme::regular_font().text_width(u"铃");

    // As many whole characters as the box holds within its margins and beside the caret.
    const int shown = (100 - 2 * theme::scaled(5) - theme::scaled(1)) / width;

    // Where the text's characters start on the screen while its end is in sight.
    int left_of(int character) const
    {
        return ClientToScreen(box, {theme::scaled(5), 0}).x +
               (character - (length - shown)) * width;
    }

    int caret() const
    {
        int start = -1;
        // A null second pointer leaves the end unasked. With nothing selected, the start is the
        // caret.
        SendMessageW(box, EM_GETSEL, to_param(&start), 0);
        return start;
    }
};

TEST_F(LongTextTest, ItScrollsByWholeCharactersAndWastesNoRoomAfterTheText)
{
    // Exactly as many characters as fit, so this picture needs no scrolling and is the model for
    // the long text's end.
    device.type(text.substr(length - shown));
    const Bitmap end = device.screen();
    device.type(u"铃铃");
    device.press(VK_BACK);
    device.press(VK_BACK);
    const Bitmap end_after_erasing = device.screen();

    SetWindowTextW(box, u"");
    device.type(text);
    // Typing is compared with typing and, below, erasing with erasing. A gap left after the text
    // would make either pair differ.
    EXPECT_TRUE(device.screen() == end);
    device.type(u"铃");
    device.press(VK_BACK);
    EXPECT_TRUE(device.screen() == end_after_erasing);

    // Home shows the start, and the caret can go anywhere without taking the text from sight.
    SetWindowTextW(box, text.substr(0, shown + 2));
    const Bitmap start = device.screen();
    SetWindowTextW(box, text);
    // End moves the view to the tail first, so Home has real scrolling to undo.
    device.press(VK_END);
    device.press(VK_HOME);
    EXPECT_TRUE(device.screen() == start);
}

TEST_F(LongTextTest, APenTapPutsTheCaretBeforeTheNearestCharacterInSight)
{
    device.type(text);
    const int y = ClientToScreen(box, {0, 15}).y;
    const int first = length - shown;
    // A tap left of a character's middle puts the caret before it, one to the right puts it after.
    // Taps in the margins count for the nearest character in sight, so the left one gives first
    // and not 0. The positions are worked out beforehand, so no tap may scroll the view.
    const struct {
        int x;
        int caret;
    } taps[] = {
        {left_of(first) + 1, first},
        {left_of(first) + width - 1, first + 1},
        {left_of(first + 2) + width / 2 - 1, first + 2},
        {left_of(first + 2) + width / 2 + 1, first + 3},
        {left_of(length) - 1, length},
        {ClientToScreen(box, {99, 0}).x, length},
        {ClientToScreen(box, {0, 0}).x, first},
    };
    for (const auto& [x, expected] : taps) {
        device.tap({x, y});
        EXPECT_EQ(caret(), expected) << x;
    }
}

} // namespace
} // namespace platform

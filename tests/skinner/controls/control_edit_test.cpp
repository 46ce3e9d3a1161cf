/*
 * Checks the text field in its two forms: the one that the control draws and edits itself, and, on
 * a smartphone, a system box laid over the control. The fixture starts either with "hello world"
 * in a form that also has a button to take the focus away. Tests send keys and pen moves, then
 * compare the text with its anchor and caret, the clipboard, the events and the painted pixels.
 * Reading the events empties them, and positions in a text count UTF-16 units.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_edit.h"
#include "tests/skinner/controls/painted_box.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

using namespace std::chrono_literals;

// The text's area is 100 x 20 at (14, 22). The caret and the selection are red.
std::string skin(const std::string& properties = {})
{
    return plain_skin(R"(
        control button { Position = 0,100; Size = 50,20; TabOrder = 1; Action = "BUTTON_NO_MENU" }
        control edit {
            Position = 10,20; Size = 108,24; BorderMin = 4,2
            Normal = white; Normal = body; Selection = red
    )" + properties + "}");
}

struct EditFixture : FormFixture {
    explicit EditFixture(DeviceKind kind = DeviceKind::PocketPC)
        : FormFixture(skin(), kind)
    {
        // Leaves the caret at the end of the text, which is where most tests set out from.
        edit.set_text(u"hello world");
        run();
    }

    // Measures with the field's own font, so the tests hold no glyph widths as fixed numbers.
    int width(std::u16string_view text) { return edit.get_font(u"Normal").text_extent(text).x; }

    // The point behind the first characters of a text that is not scrolled.
    POINT behind(std::u16string_view start) { return on_screen({14 + width(start), 30}); }

    // The text with "[" at the anchor and "|" at the caret.
    std::u16string state() const
    {
        std::u16string text = edit.text();
        text.insert(edit.caret(), u"|");
        // The caret's mark is already in the text and moves what lies behind it by one. With the
        // caret at 0 and the anchor at 6, "[" goes to index 7: "|hello [world". An anchor before
        // the caret keeps its index.
        if (edit.anchor() != edit.caret())
            text.insert(edit.anchor() + (edit.anchor() > edit.caret() ? 1 : 0), u"[");
        return text;
    }

    // Returned by reference, so that a test can also fill the clipboard.
    std::u16string& clipboard() { return device.record().clipboard; }

    ControlEdit& edit = add<ControlEdit>(u"edit");
    ControlButton& button = add<ControlButton>(u"button");
    const Events changed = {"text_changed edit"};
};

class ControlEditTest : public testing::Test, protected EditFixture {
protected:
    void press(int modifier, int key)
    {
        // A modifier of 0 stands for a key pressed alone.
        modifier != 0 ? device.press_with(modifier, key) : device.press(key);
    }

    Captions enabled_menu_items()
    {
        device.press(VK_APPS);
        Captions captions;
        for (const platform::ItemView& item : device.shell().popup_items) {
            if (item.enabled && !item.separator)
                captions.push_back(item.caption);
        }
        // Closes the menu without a choice, so that later keys reach the field again.
        device.press(VK_ESCAPE);
        return captions;
    }
};

TEST_F(ControlEditTest, KeysMoveSelectAndEdit)
{
    struct Step {
        int modifier, key;
        std::u16string state, clipboard;
    };
    // Each step goes on from the text, selection and clipboard that the one before it left.
    // Pasting "hello " over the "e" of "h[e|llo world", for instance, gives "hhello |llo world". A
    // plain Right drops the selection and moves one on from the caret, not to the selection's end.
    const Step steps[] = {
        {0, VK_DELETE, u"hello world|", u""},
        {VK_CONTROL, VK_LEFT, u"hello |world", u""},
        {VK_SHIFT, VK_HOME, u"|hello [world", u""},
        {VK_CONTROL, 'C', u"|hello [world", u"hello "},
        {0, VK_RIGHT, u"h|ello world", u"hello "},
        {VK_SHIFT, VK_RIGHT, u"h[e|llo world", u"hello "},
        {VK_CONTROL, 'V', u"hhello |llo world", u"hello "},
        {VK_CONTROL, VK_RIGHT, u"hhello llo |world", u"hello "},
        {VK_SHIFT, VK_END, u"hhello llo [world|", u"hello "},
        {VK_CONTROL, 'X', u"hhello llo |", u"world"},
        {0, VK_BACK, u"hhello llo|", u"world"},
        {VK_SHIFT, VK_LEFT, u"hhello ll|o[", u"world"},
        {VK_CONTROL, VK_INSERT, u"hhello ll|o[", u"o"},
        {0, VK_BACK, u"hhello ll|", u"o"},
        {0, VK_HOME, u"|hhello ll", u"o"},
        {0, VK_BACK, u"|hhello ll", u"o"},
        {0, VK_DELETE, u"|hello ll", u"o"},
        {VK_SHIFT, VK_INSERT, u"o|hello ll", u"o"},
        {0, VK_INSERT, u"o|hello ll", u"o"},
        {VK_SHIFT, VK_END, u"o[hello ll|", u"o"},
        {VK_SHIFT, VK_DELETE, u"o|", u"hello ll"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        const std::u16string before = edit.text();
        press(step.modifier, step.key);
        // Stops at the first wrong state, since the later steps build on it.
        ASSERT_EQ(state(), step.state);
        EXPECT_EQ(clipboard(), step.clipboard);
        // Steps that leave the text alone, such as Backspace at its start, must not report a
        // change.
        EXPECT_EQ(events(), edit.text() == before ? Events{} : changed);
    }

    // Down has no use in a field of one line and moves the focus on.
    device.press(VK_DOWN);
    EXPECT_TRUE(button.has_focus());
}

TEST_F(ControlEditTest, TypingAndPastingReplaceTheSelection)
{
    // An anchor beyond the end is cut to 11, so the selection is " world" and typing replaces it.
    edit.set_selection(99, 5);
    device.type(u", 铃声");
    EXPECT_EQ(state(), u"hello, 铃声|");

    // Only the part before the line break is pasted.
    clipboard() = u"one\r\ntwo";
    edit.set_selection(0, 5);
    device.press_with(VK_CONTROL, 'V');
    EXPECT_EQ(state(), u"one|, 铃声");

    // Drops the events so far, so that the next check sees just the call below it.
    events();
    // Setting the text that is already there is no change.
    edit.set_text(u"one, 铃声");
    EXPECT_EQ(events(), Events{});
    // An input without characters empties the field, and this is reported as a change.
    EXPECT_TRUE(edit.on_char(u""));
    EXPECT_EQ(state(), u"|");
    EXPECT_EQ(events(), changed);
}

TEST_F(ControlEditTest, NeitherKeysNorThePenSplitASurrogatePair)
{
    // Each note takes two units, so the places between characters are 0, 2, 4 and 6, and an odd
    // index would lie inside a pair.
    edit.set_text(u"🎵🎵🎵");
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(edit.caret_index_at({x, 30}) % 2, 0) << x;

    device.press(VK_BACK);
    device.press(VK_LEFT);
    device.press(VK_DELETE);
    // Backspace leaves two notes, Left goes between them and Delete takes the second, each time a
    // whole pair.
    EXPECT_EQ(state(), u"🎵|");
}

TEST_F(ControlEditTest, ThePenPlacesTheCaretAndSelects)
{
    // The text starts at 14, so this is the middle of the "w". A tap left of it puts the caret
    // before the letter, one on it or to the right puts it behind.
    const int middle_of_w = 14 + (width(u"hello ") + width(u"hello w")) / 2;
    tap(Point{middle_of_w - 1, 30});
    EXPECT_EQ(state(), u"hello |world");
    tap(Point{middle_of_w, 30});
    EXPECT_EQ(state(), u"hello w|orld");
    EXPECT_EQ(events(), Events(2, "click edit"));

    device.double_tap(behind(u"he"));
    // A double tap selects the word together with the space that follows it.
    EXPECT_EQ(state(), u"[hello |world");
    EXPECT_TRUE(form.click.double_tap);

    // Sets the anchor at 8. The pen may leave the field while it drags, and what is typed until it
    // lifts is ignored; the caret ends at 1, where the pen lifts.
    device.pen_down(behind(u"hello wo"));
    device.pen_move(on_screen({0, 80}));
    device.type(u"x");
    device.press(VK_BACK);
    device.pen_up(behind(u"h"));
    EXPECT_EQ(state(), u"h|ello wo[rld");
}

TEST_F(ControlEditTest, TheCaretBlinksWhileItHasTheFocusAndShowsAtOnceWhenItMoves)
{
    // One pixel wide and as high as the text's area, right behind the last letter.
    const Box caret = {14 + width(u"hello world"), 22, 1, 20};
    // Looks 10 ms before each turn, at 240, 490, 740 and 990 ms, so the caret changes every 250
    // ms.
    for (const bool shown : {true, false, true, false}) {
        device.advance(240ms);
        EXPECT_EQ(painted_box(*this, red), shown ? caret : Box{});
        device.advance(10ms);
    }
    // Goes on from 1000 ms to 1250 ms, when the caret has just been hidden. End brings it back
    // although the caret is already at the end.
    device.advance(250ms);
    device.press(VK_END);
    EXPECT_EQ(painted_box(*this, red), caret);

    button.request_focus();
    EXPECT_EQ(painted_box(*this, red), Box{});
}

TEST_F(ControlEditTest, TheSelectionHasItsOwnColoursAndTheTextStaysInPlace)
{
    change_skin(skin("Selection = #ff0000"));
    // Takes the caret away, which is red too and would count as selection.
    button.request_focus();
    const Box whole = text_box(*this);
    // An empty selection must not shift the text or change its look.
    edit.set_selection(5, 5);
    EXPECT_EQ(text_box(*this), whole);

    // The selected text is as red as its background.
    for (const auto& [anchor, caret] : {std::pair{0, 6}, {6, 0}}) {
        edit.set_selection(anchor, caret);
        EXPECT_EQ(painted_box(*this, red), (Box{14, 22, width(u"hello "), 20}));
        const Box rest = text_box(*this);
        EXPECT_GE(rest[0], 14 + width(u"hello "));
        // Left plus width is the right edge: the unselected rest ends where the whole text did, so
        // selecting has not moved it.
        EXPECT_EQ(rest[0] + rest[2], whole[0] + whole[2]);
    }
}

TEST_F(ControlEditTest, ALongTextScrollsToKeepTheCaretInView)
{
    const auto caret_x = [&] { return painted_box(*this, red)[0]; };
    edit.set_text(std::u16string(5000, u'H'));
    // The area reaches from 14 to 114, and a caret of one pixel at its right end lies at 113.
    EXPECT_EQ(caret_x(), 113);
    device.press(VK_BACK);
    EXPECT_EQ(caret_x(), 113);
    device.press(VK_LEFT);
    // The caret moves within the view here, without scrolling.
    EXPECT_EQ(caret_x(), 113 - width(u"H"));
    // Backspace has left 4999 letters, so the right end of the view is the end of the text
    // although the caret is one before it.
    EXPECT_EQ(edit.caret_index_at({113, 30}), 4999);

    const Box text = text_box(*this);
    // Letters cut off by scrolling must not be drawn over the border.
    EXPECT_GE(text[0], 14);
    EXPECT_LE(text[0] + text[2], 114);

    device.press(VK_HOME);
    EXPECT_EQ(caret_x(), 14);
    device.press(VK_END);
    // The text was scrolled far to the right; a short one has to start at the left again.
    edit.set_text(u"H");
    EXPECT_EQ(caret_x(), 14 + width(u"H"));
}

TEST_F(ControlEditTest, ALongTextScrollsByWholeCharacters)
{
    // The end of the text, as many whole characters as the area holds beside the caret.
    const std::u16string text(30, u'铃');
    // One column of the 100 is kept for the caret, and the division drops the character that would
    // fit only in part.
    const std::size_t shown = (100 - 1) / width(u"铃");
    edit.set_text(text.substr(text.size() - shown));
    // Kept aside as the picture to match: the long text must look just like its last characters
    // alone.
    const platform::Bitmap end = device.screen();

    edit.set_text(text);
    EXPECT_TRUE(device.screen() == end);
}

TEST_F(ControlEditTest, TheContextMenuOffersWhatCanBeDone)
{
    change_language("menuSelectAll All\n");
    // Nothing is selected, so there is nothing to cut, copy or delete, while Paste is offered even
    // with an empty clipboard.
    EXPECT_EQ(enabled_menu_items(), (Captions{u"Paste", u"All"}));

    // Copy goes first, as it puts the "hello" on the clipboard that the later rounds expect and
    // that Paste inserts.
    const std::pair<std::u16string, std::u16string> choices[] = {
        {u"Copy", u"[hello| world"}, {u"Cut", u"| world"},       {u"Delete", u"| world"},
        {u"Paste", u"hello| world"}, {u"All", u"[hello world|"},
    };
    for (const auto& [caption, result] : choices) {
        edit.set_text(u"hello world");
        edit.set_selection(0, 5);
        // Holding the pen opens the menu and leaves the selection as it is.
        device.hold(center_of(edit));
        device.choose(caption);
        EXPECT_EQ(state(), result);
        EXPECT_EQ(clipboard(), u"hello");
    }
    // The last round has selected everything, so that entry is no longer offered.
    EXPECT_EQ(enabled_menu_items(), (Captions{u"Cut", u"Copy", u"Paste", u"Delete"}));

    device.press(VK_APPS);
    remove(edit);
    // The field has gone while its menu is open, so the choice must come to nothing; a cut would
    // have put "hello world" on the clipboard.
    device.choose(u"Cut");
    EXPECT_EQ(clipboard(), u"hello");
}

TEST_F(ControlEditTest, AReadOnlyFieldCanOnlyBeCopied)
{
    // The same name takes both the switch and the picture for this state.
    change_skin(skin("Readonly = 1; Readonly = blue"));
    EXPECT_EQ(pixel({10, 20}), blue);
    edit.set_selection(0, 5);
    // Gives Ctrl+V something to insert, so that the unchanged text proves that it was refused.
    clipboard() = u"other";

    device.type(u"x");
    for (const auto& [modifier, key] :
         {std::pair{0, VK_BACK}, {0, VK_DELETE}, {VK_CONTROL, 'X'}, {VK_CONTROL, 'V'}})
        press(modifier, key);
    EXPECT_EQ(state(), u"[hello| world");

    device.press_with(VK_CONTROL, 'C');
    EXPECT_EQ(clipboard(), u"hello");
    EXPECT_EQ(enabled_menu_items(), (Captions{u"Copy", u"Select All"}));
}

TEST_F(ControlEditTest, APasswordIsNeitherShownNorCopiedNorLogged)
{
    const test::LogCapture log;
    device.type(u"q");
    // An ordinary field does log its typing, which gives the check for a missing entry below its
    // weight.
    EXPECT_TRUE(log.contains("on_textq\n"));

    // Three real stars serve as the picture for a password of three characters.
    edit.set_text(u"***");
    const platform::Bitmap stars = device.screen();
    change_skin(skin(R"(PasswordChar = "*")"));
    edit.set_text(u"🎵");
    clipboard() = u"y";
    device.press_with(VK_CONTROL, 'V');
    device.type(u"z");
    EXPECT_EQ(edit.text(), u"🎵yz");
    // The text has four units but three characters, and shows one star for each character.
    EXPECT_TRUE(device.screen() == stars);
    EXPECT_FALSE(log.contains("on_textz"));

    // Selects the whole text, whose first character takes two units.
    edit.set_selection(0, 4);
    device.press_with(VK_CONTROL, 'C');
    device.press_with(VK_CONTROL, 'X');
    // Still what was pasted: neither copying nor cutting got through.
    EXPECT_EQ(clipboard(), u"y");
    EXPECT_EQ(enabled_menu_items(), (Captions{u"Paste", u"Delete"}));
}

class NativeEditTest : public testing::Test, protected EditFixture {
protected:
    // On this device the system's own box does the editing, which is why the tests below find it
    // with GetFocus.
    NativeEditTest()
        : EditFixture(DeviceKind::Smartphone)
    {
    }
};

TEST_F(NativeEditTest, TheSystemsBoxCoversTheControlAndStartsWithAllSelected)
{
    const HWND box = GetFocus();
    const POINT corner = on_screen(edit.position());
    EXPECT_EQ(GetParent(box), form.window());
    EXPECT_EQ(GetWindowRect(box), make_rect({corner.x, corner.y}, edit.size()));

    device.type(u"ab");
    // The whole text was selected, so the first letter replaced it.
    EXPECT_EQ(edit.text(), u"ab");
    EXPECT_EQ(edit.caret(), 1);
    EXPECT_EQ(events(), Events(2, "text_changed edit"));

    // The box is a window of its own, so it has to be hidden and destroyed along with the control.
    edit.set_visible(false);
    EXPECT_FALSE(IsWindowVisible(box));
    remove(edit);
    EXPECT_FALSE(IsWindow(box));
}

TEST_F(NativeEditTest, ATextThatIsSetIsShownAndReportedOnce)
{
    edit.set_text(u"one two");
    EXPECT_EQ(GetWindowTextW(GetFocus()), u"one two");
    // Setting the box's text may not come back as a second change.
    EXPECT_EQ(events(), changed);

    // The selection has to reach the box, where the typed digit then replaces "one".
    edit.set_selection(0, 3);
    device.type(u"6");
    EXPECT_EQ(edit.text(), u"6 two");
}

TEST_F(NativeEditTest, ANewSkinKeepsTheSelectionAndTheCaretOfTheBox)
{
    edit.set_text(u"one two");
    // Selects "one" within the box itself, from 0 to 3, so that the new skin has to take the
    // selection from there.
    device.press(VK_HOME);
    for (int i = 0; i < 3; ++i)
        device.press_with(VK_SHIFT, VK_RIGHT);
    change_skin(skin());
    device.type(u"6");
    EXPECT_EQ(edit.text(), u"6 two");

    // Now there is only a caret, at 0. Had the new skin selected the text again, the typed
    // character would have replaced it.
    device.press(VK_LEFT);
    change_skin(skin());
    device.type(u"^");
    EXPECT_EQ(edit.text(), u"^6 two");
}

TEST_F(NativeEditTest, KeysInTheBoxStillReachTheForm)
{
    // The box has the focus, yet Down must still move on to the button and Return click it.
    device.press(VK_DOWN);
    device.press(VK_RETURN);
    EXPECT_EQ(events(), Events{"click button"});
}

TEST_F(NativeEditTest, TypingGoesOnInTheModeOfANewSkin)
{
    const test::LogCapture log;
    device.type(u"a");
    change_skin(skin(R"(InputMode = "Numbers"; PasswordChar = "*")"));
    device.type(u"b7");
    // The new mode refuses the "b" and takes the 7, and the text from before the change stays.
    EXPECT_EQ(edit.text(), u"a7");
    EXPECT_TRUE(log.contains("on_en_change text=a\n"));
    // The skin now sets a password character, so the text no longer goes into the log as the "a"
    // did.
    EXPECT_FALSE(log.contains("a7"));

    change_skin(skin("Readonly = 1"));
    device.type(u"8");
    EXPECT_EQ(edit.text(), u"a7");
}

} // namespace
} // namespace skinner

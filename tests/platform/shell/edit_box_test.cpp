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
        return CreateWindowExW(0, u"edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10,
                               100, 30, form.handle);
    }

    std::u16string text() const { return GetWindowTextW(box); }

    Device device{DeviceKind::Smartphone};
    ProbeWindow form;
    HWND box = create_box(ES_AUTOHSCROLL);
};

TEST_F(EditBoxTest, EachChangeAndNothingElseIsAnnouncedToTheParent)
{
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
    SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(0, VK_TBACK));
    SHSendBackToFocusWindow(WM_HOTKEY, 0, MAKELPARAM(MOD_KEYUP, VK_TBACK));
    EXPECT_EQ(text(), u"a");
}

TEST_F(EditBoxTest, ItsModesLimitWhatIsTyped)
{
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
    device.press_with(VK_SHIFT, VK_LEFT);
    device.press_with(VK_CONTROL, 'X');
    device.tap(ClientToScreen(box, {1, 15}));
    device.press_with(VK_CONTROL, 'V');
    EXPECT_EQ(text(), u"cab");

    SetFocus(create_box(ES_PASSWORD));
    device.type(u"secret");
    device.press_with(VK_CONTROL, 'A');
    device.press_with(VK_CONTROL, 'C');
    EXPECT_EQ(device.record().clipboard, u"c");
}

TEST_F(EditBoxTest, TellsWhereTheSelectionStartsAndEnds)
{
    device.type(u"abc");
    device.press_with(VK_SHIFT, VK_LEFT);
    device.press_with(VK_SHIFT, VK_LEFT);
    int start = -1;
    int end = -1;
    SendMessageW(box, EM_GETSEL, to_param(&start), static_cast<LPARAM>(to_param(&end)));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
}

TEST_F(EditBoxTest, ALongTextScrollsToShowTheCaret)
{
    device.type(u"a name that is much too long");
    const Bitmap before = device.screen();
    device.type(u"W");
    EXPECT_FALSE(device.screen() == before);
}

TEST_F(EditBoxTest, ALongTextScrollsByWholeCharacters)
{
    // The end of the text, as many whole characters as the box holds within its margins and
    // beside the caret.
    const std::u16string text(30, u'铃');
    const int room = 100 - 2 * theme::scaled(5) - theme::scaled(1);
    const std::size_t shown = room / theme::regular_font().text_width(u"铃");
    device.type(text.substr(text.size() - shown));
    const Bitmap end = device.screen();

    SetWindowTextW(box, u"");
    device.type(text);
    EXPECT_TRUE(device.screen() == end);
}

} // namespace
} // namespace platform

/*
 * Exercises the title bar and the menu bar from outside: buttons are set by messages, then pressed
 * by pen or soft key, and the owner's recorded messages are checked. Both bars follow the active
 * window, so opening a dialog changes what they show and who gets the commands. The recorded lists
 * are compared whole, which also proves that presses meant to do nothing sent nothing.
 */
#include "platform/shell/menu.h"
#include "platform/shell/menu_bar.h"
#include "platform/shell/title_bar.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace test;
using Captions = std::vector<std::u16string>;

// The call hands the bar back through hwndMB, which is null for an id without a bar, such as 1122.
HWND create_bar(HWND owner, int id)
{
    SHMENUBARINFO info = {owner, id};
    SHCreateMenuBar(info);
    return info.hwndMB;
}

void replace_buttons(HWND bar, const std::vector<TBBUTTON>& buttons)
{
    // Deleting shifts the rest down, so removing index 0 as many times as there were buttons
    // empties the bar.
    for (LRESULT count = SendMessageW(bar, TB_BUTTONCOUNT); count > 0; --count)
        SendMessageW(bar, TB_DELETEBUTTON, 0);
    for (const TBBUTTON& button : buttons)
        SendMessageW(bar, TB_INSERTBUTTON, buttons.size(), to_param(&button));
}

// A state of 0 makes a button that shows but does not answer.
TBBUTTON button(UINT command, std::u16string caption, unsigned state = TBSTATE_ENABLED)
{
    return {command, state, TBSTYLE_AUTOSIZE, nullptr, std::move(caption)};
}

TEST(TitleBar, ShowsTheActiveWindowsTextAndDoneButton)
{
    Device device;
    const ProbeWindow window;
    const Bitmap before = device.screen();
    SetWindowTextW(window.handle, std::u16string(200, u'W'));
    EXPECT_FALSE(device.screen() == before);
    EXPECT_NE(FindWindowW(u"tray", u"tray"), nullptr);

    SHDoneButton(window.handle, SHDB_SHOW);
    // The pen goes down on the button but is lifted elsewhere, which must not press it; the single
    // IDOK below comes from the tap.
    device.drag(device.shell().done_button.value().center(), {100, 100});
    device.tap_done();
    EXPECT_EQ(window.wparams(WM_COMMAND), WParams{IDOK});

    // The new dialog has not asked for a Done button, so the one of the window beneath it must go.
    const ProbeWindow dialog({10, 40, 100, 100}, window.handle);
    EXPECT_EQ(device.title(), u"Probe");
    EXPECT_FALSE(device.shell().done_button);
}

TEST(MenuBar, OnlyTheActiveWindowsBarShowsAndAnswers)
{
    Device device;
    const ProbeWindow window;
    EXPECT_EQ(create_bar(window.handle, 1122), nullptr);
    replace_buttons(create_bar(window.handle, 1121),
                    {button(100, u"Select"), button(101, u"Menu")});
    const Bitmap before = device.screen();
    {
        const ProbeWindow dialog({10, 40, 100, 100}, window.handle);
        EXPECT_EQ(device.bar_captions(), Captions{});
        // This is where the window's left button was. With the dialog active there is no bar, and
        // the tap must not reach the window.
        device.tap({60, 310});

        replace_buttons(create_bar(dialog.handle, 1120),
                        {button(100, u"Save", 0), button(101, u"No")});
        // Save is disabled, so neither the soft key nor the pen sends 100, and the dialog receives
        // just 101.
        device.press_left_soft_key();
        device.tap_bar_button(u"Save");
        device.press_right_soft_key();
        EXPECT_EQ(dialog.wparams(WM_COMMAND), WParams{101});
    }
    // The dialog is gone at the end of its block, and the window's own bar must be back exactly as
    // before.
    EXPECT_TRUE(device.screen() == before);
    device.tap({60, 310});
    // Pressing on the left button and letting go on the right one chooses neither, so the tap
    // before it accounts for the only command.
    device.drag({60, 310}, {180, 310});
    EXPECT_EQ(window.wparams(WM_COMMAND), WParams{100});
}

TEST(MenuBar, ADropDownHasItsMenuFilledEachTimeAndPostsTheChoice)
{
    Device device;
    ProbeWindow window;
    const HMENU menu = CreatePopupMenu();
    const HWND bar = create_bar(window.handle, 1117);
    replace_buttons(bar,
                    {button(100, u""), {101, TBSTATE_ENABLED, TBSTYLE_DROPDOWN, menu, u"Menu"}});
    window.on[WM_INITMENUPOPUP] = [](const MSG& message) {
        AppendMenuW(from_param<HMENU>(message.wParam), MF_STRING, 102, u"About");
    };

    // The first press opens the menu, the second closes it and the tap opens it again. The handler
    // adds an entry at each opening without clearing the menu, hence two of them.
    device.press_right_soft_key();
    device.press_right_soft_key();
    device.tap_bar_button(u"Menu");
    EXPECT_EQ(device.popup_captions(), Captions(2, u"About"));
    device.choose(u"About");
    // The message carries the command of the button, 101, so a window can tell which menu to fill.
    EXPECT_EQ(window.lparams(WM_INITMENUPOPUP), LParams(2, 101));
    EXPECT_EQ(window.wparams(WM_COMMAND), WParams{102});

    // The bar destroys the menu hung on its button along with itself, so destroying it again must
    // fail.
    DestroyWindow(bar);
    EXPECT_FALSE(DestroyMenu(menu));
}

TEST(MenuBar, TheSoftKeysReachAToolBarsFirstTwoButtonsAndThePenAllOfThem)
{
    Device device(DeviceKind::PocketPCClassic);
    const ProbeWindow window;
    const std::u16string wide(40, u'W');
    // The separator takes a place in the list but no soft key: the right key reaches 101, the next
    // real button. The forty W must not push Exit out of the pen's reach.
    replace_buttons(
        create_bar(window.handle, 121),
        {button(100, wide), {.fsStyle = TBSTYLE_SEP}, button(101, u"Help"), button(102, u"Exit")});
    device.press_left_soft_key();
    device.press_right_soft_key();
    device.tap_bar_button(u"Exit");
    EXPECT_EQ(window.wparams(WM_COMMAND), (WParams{100, 101, 102}));
}

TEST(MenuBar, OnASmartphoneItRenamesItsKeysAndTakesOverBack)
{
    Device device(DeviceKind::Smartphone, {176, 220});
    const ProbeWindow window;
    const HWND bar = create_bar(window.handle, IDR_SYSTEM_SOFT_KEYS);
    // The mask names text and state as the fields to change; the key keeps its command, which the
    // press then sends.
    const TBBUTTONINFO left = {TBIF_TEXT | TBIF_STATE, 0, TBSTATE_ENABLED, u"Start"};
    SendMessageW(bar, TB_SETBUTTONINFO, IDM_SYSTEM_LEFT_KEY, to_param(&left));
    EXPECT_EQ(device.bar_captions(), (Captions{u"Start", u""}));
    device.press_left_soft_key();
    EXPECT_EQ(window.wparams(WM_COMMAND), WParams{18201});

    // Before the override Back arrives as an Escape key press, after it as two hot key messages:
    // 0x1B in the high word is the key, and 0x1000 in the low word marks its release.
    device.press_back();
    SendMessageW(bar, SHCMBM_OVERRIDEKEY, VK_TBACK, 0x30003);
    device.press_back();
    EXPECT_EQ(window.wparams(WM_KEYDOWN), WParams{VK_ESCAPE});
    EXPECT_EQ(window.lparams(WM_HOTKEY), (LParams{0x1B0000, 0x1B1000}));
}

} // namespace
} // namespace platform

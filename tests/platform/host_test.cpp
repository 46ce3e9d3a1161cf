/*
 * Runs small programs on a simulated device and checks what the host does around them: the bars,
 * turning the screen, the input panel and closing the program. Probe windows record the messages
 * they receive and can be given handlers that replace the usual answer. The closing tests depend
 * on nested message loops, since a dialog, a menu or a message box each waits in a loop inside the
 * one that opened it. Letters added to a string show the order in which those loops return.
 */
#include "platform/gdi/device_context.h"
#include "platform/host.h"
#include "platform/shell/input_panel.h"
#include "platform/shell/menu.h"
#include "platform/shell/message_box.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace test;

// Runs as a modal form does, until a message that is posted as it closes.
void run_dialog(HWND owner, const std::function<void(HWND)>& inside, std::string& closed, char name)
{
    ProbeWindow dialog({20, 40, 200, 200}, owner);
    dialog.on[WM_USER] = [&](const MSG&) { inside(dialog.handle); };
    // Closing hides the dialog and posts the message that ends the loop below; the window itself
    // lives until the function returns.
    dialog.on[WM_CLOSE] = [&](const MSG&) {
        PostMessageW(dialog.handle, WM_USER + 33);
        ShowWindow(dialog.handle, SW_HIDE);
    };
    // Posted rather than sent, so that inside runs from within the dialog's own loop and may block
    // there.
    PostMessageW(dialog.handle, WM_USER);
    for (MSG message; GetMessageW(message) && message.message != WM_USER + 33;)
        DispatchMessageW(message);
    // Reached once the loop has ended, so the letter marks the moment this level unwinds.
    closed += name;
}

TEST(Host, TheBarsDependOnTheDeviceAndTheScreenWidth)
{
    // The same height is expected of the upper and the lower bar. Turning a Smartphone's 176 by
    // 220 screen to 220 by 176 leaves it at 20, and twice the 240 pixel width doubles 27 to 54.
    const struct {
        DeviceKind kind;
        SIZE screen;
        int bar;
    } cases[] = {
        {DeviceKind::PocketPC, {240, 320}, 26},   {DeviceKind::PocketPCClassic, {640, 480}, 52},
        {DeviceKind::Smartphone, {176, 220}, 20}, {DeviceKind::Smartphone, {240, 320}, 27},
        {DeviceKind::Smartphone, {480, 640}, 54}, {DeviceKind::Smartphone, {220, 176}, 20},
    };
    constexpr COLORREF slate = RGB(0x1F, 0x2A, 0x44);

    for (const auto& [kind, screen, bar] : cases) {
        Device device(kind, screen);
        const ProbeWindow window({0, 0, screen.cx, screen.cy});
        // One pixel on either side of each edge pins the height exactly. The window is created
        // over the whole screen, yet the bars must show on top of it.
        EXPECT_EQ(device.pixel({0, bar - 1}), slate);
        EXPECT_EQ(device.pixel({0, bar}), window.color);
        EXPECT_EQ(device.pixel({0, screen.cy - bar - 1}), window.color);
        EXPECT_EQ(device.pixel({0, screen.cy - bar}), slate);
    }
}

TEST(Host, TheScreenHasTurnedByTheTimeTheWindowsHearOfIt)
{
    Device device(DeviceKind::PocketPC, {480, 640});
    ProbeWindow window;
    int width = 0;
    window.on[WM_WININICHANGE] = [&](const MSG&) {
        const HDC dc = GetDC(nullptr);
        // The width is read while the message is being handled; read after the turn, it would not
        // show which came first.
        width = GetDeviceCaps(dc, HORZRES);
        ReleaseDC(nullptr, dc);
    };

    device.turn_screen();
    EXPECT_EQ(window.wparams(WM_WININICHANGE), WParams{SETTINGCHANGE_RESET});
    EXPECT_EQ(width, 640);
    EXPECT_EQ(device.pixel({639, 479}), device.pixel({0, 0}));
}

TEST(Host, TheInputPanelRisesForTheUserAndNotForTheProgram)
{
    Device device;
    const ProbeWindow window;
    SIPINFO info;

    // The program's wish alone changes nothing: the flags stay 0, and the message list at the end
    // holds just the one message caused by the user.
    SHSipPreference(window.handle, SIP_UP);
    ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, info));
    EXPECT_EQ(info.fdwFlags, 0U);

    device.set_input_panel_height(80);
    ASSERT_TRUE(SHSipInfo(SPI_GETSIPINFO, info));
    EXPECT_EQ(info.fdwFlags, SIPF_ON);
    // The top lies below the bar of 26, and 320 - 26 - 80 = 214 leaves room for the lower bar and
    // the panel.
    EXPECT_EQ(info.rcVisibleDesktop, (RECT{0, 26, 240, 214}));
    EXPECT_EQ(window.wparams(WM_WININICHANGE), WParams{SPI_SETSIPINFO});
}

TEST(Host, ClosingTheProgramUnwindsItFromTheInsideOut)
{
    Device device;
    std::string closed;
    const auto menu_then_box = [&](HWND owner) {
        const HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, u"One");
        // A menu that is dismissed returns 0. The message box opens after that, when the program
        // is already closing, and must return as well for 'b' to follow.
        closed += TrackPopupMenuEx(menu, TPM_RETURNCMD, {}, owner) == 0 ? 'm' : '?';
        DestroyMenu(menu);
        MessageBoxW(owner, u"Text", u"Caption", MB_OK);
        closed += 'b';
    };
    const auto inner = [&](HWND owner) { run_dialog(owner, menu_then_box, closed, '2'); };
    device.run([&] { run_dialog(nullptr, inner, closed, '1'); });

    device.close_program();
    // Menu, box, inner dialog, outer dialog: a level can return only after what it opened has
    // returned.
    EXPECT_EQ(closed, "mb21");
    EXPECT_TRUE(device.has_ended());
}

TEST(Host, AWindowThatRefusesToCloseIsAskedOnceEachTime)
{
    Device device;
    ProbeWindow window;
    // A handler that does nothing keeps the window open. The tap gives the program more to
    // process, which must not bring the question up again.
    window.on[WM_CLOSE] = [](const MSG&) {};
    device.close_program();
    device.tap({50, 100});
    EXPECT_EQ(window.count(WM_CLOSE), 1U);
    device.close_program();
    EXPECT_EQ(window.count(WM_CLOSE), 2U);
}

TEST(Host, AFormThatClosesBeneathAMenuOrABoxStillLeavesItsLoop)
{
    const std::function<void(HWND)> blockers[] = {
        [](HWND owner) { MessageBoxW(owner, u"Text", u"Caption", MB_OK); },
        [](HWND owner) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1, u"One");
            TrackPopupMenuEx(menu, TPM_RETURNCMD, {}, owner);
            DestroyMenu(menu);
        }};

    for (const auto& blocker : blockers) {
        std::string closed;
        Device device;
        device.run([&] { run_dialog(nullptr, blocker, closed, '1'); });
        // The form's loop is waiting beneath the blocker when its closing message is posted. If
        // the blocker's loop swallowed that message, the form would stay in its loop and the
        // string empty.
        SendMessageW(GetForegroundWindow(), WM_CLOSE);
        device.settle();
        EXPECT_EQ(closed, "1");
    }
}

} // namespace
} // namespace platform

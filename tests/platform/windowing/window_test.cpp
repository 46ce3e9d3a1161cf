/*
 * Checks what windows do to each other and to the screen: default placement, ownership and
 * stacking, clipping of children, focus, and painting of just the invalid parts. Each test starts
 * with one white probe window that fills the work area, 240 x 268 at 0,26, adds further windows
 * where needed, and compares the noted messages and the pixels of the device. Positions given to
 * top-level windows are on the screen, those of children within their parent.
 */
#include "platform/windowing/window.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);

class WindowTest : public testing::Test {
protected:
    // Must precede the window, which is created on this device and destroyed before it.
    Device device;
    ProbeWindow window;
};

TEST_F(WindowTest, ANewOneFillsTheWorkAreaAndLeavesNoMessageWaiting)
{
    // The fixture's window has registered "probe", and class names are compared without regard to
    // case.
    EXPECT_FALSE(RegisterClassW({.lpszClassName = u"PROBE"}));
    EXPECT_EQ(CreateWindowExW(0, u"unknown", u"", 0, 0, 0, 1, 1, nullptr), nullptr);

    const HWND made = CreateWindowExW(0, u"probe", u"New", WS_VISIBLE, CW_USEDEFAULT, 0,
                                      CW_USEDEFAULT, 0, nullptr);
    // Delivers the first painting at once; otherwise the peek below would find it waiting.
    UpdateWindow(made);
    MSG message;
    EXPECT_FALSE(PeekMessageW(message, made, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(GetWindowRect(made), (RECT{0, 26, 240, 294}));
    EXPECT_EQ(GetFocus(), made);
    EXPECT_EQ(device.title(), u"New");
}

TEST_F(WindowTest, MovingSendsTheSizeAtOnceEvenWhenItIsTheSame)
{
    MoveWindow(window.handle, 5, 30, 100, 50);
    MoveWindow(window.handle, 5, 30, 100, 50);
    // The size sent at creation is not among them, as the probe takes notes only from then on.
    EXPECT_EQ(window.lparams(WM_SIZE), LParams(2, MAKELPARAM(100, 50)));
}

TEST_F(WindowTest, AnOwnedWindowStaysAboveItsOwnerAndGoesWithIt)
{
    ProbeWindow dialog({50, 50, 100, 100}, window.handle);
    dialog.color = red;
    EXPECT_EQ(GetParent(dialog.handle), window.handle);

    SetForegroundWindow(window.handle);
    // WA_INACTIVE came when the dialog opened, WA_ACTIVE with the call above.
    EXPECT_EQ(window.wparams(WM_ACTIVATE), (WParams{WA_INACTIVE, WA_ACTIVE}));
    EXPECT_EQ(device.pixel({60, 60}), red);
    EXPECT_EQ(device.record().came_to_front, 1);

    std::vector<HWND> order;
    EnumWindows([&](HWND found) {
        order.push_back(found);
        return true;
    });
    EXPECT_EQ(order, (std::vector{dialog.handle, window.handle}));

    DestroyWindow(window.handle);
    // The probe object outlives its window, so its notes can still be read.
    EXPECT_EQ(dialog.count(WM_DESTROY), 1U);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowTest, HidingADialogUncoversAndActivatesItsOwnerWithoutRepaintingIt)
{
    // A third window without an owner, which must not get the focus when the dialog is hidden.
    const ProbeWindow bystander({0, 200, 10, 210});
    ProbeWindow dialog({50, 50, 100, 100}, window.handle);
    dialog.color = red;
    // The right edge is exclusive: 50 to 100 ends with pixel 99.
    EXPECT_EQ(device.pixel({99, 99}), red);
    EXPECT_EQ(device.pixel({100, 99}), white);

    ShowWindow(dialog.handle, SW_HIDE);
    EXPECT_EQ(device.pixel({99, 99}), white);
    // The one painting is that from the start; uncovering the owner adds none.
    EXPECT_EQ(window.count(WM_PAINT), 1U);
    EXPECT_EQ(GetFocus(), window.handle);
}

TEST_F(WindowTest, AChildLiesWithinItsParentAndHandsBackTheFocus)
{
    MoveWindow(window.handle, 20, 40, 100, 100);
    ProbeWindow child({90, 10, 130, 20}, window.handle, WS_CHILD | WS_VISIBLE);
    child.color = red;
    // The child would reach from 20 + 90 = 110 to 150, but its parent ends at 120, so 119 is the
    // last column that shows it.
    EXPECT_EQ(device.pixel({119, 50}), red);
    EXPECT_NE(device.pixel({120, 50}), red);

    device.tap({112, 53});
    // The child's corner is at 110,50 on the screen, so 112,53 is 2,3 within it.
    EXPECT_EQ(child.lparams(WM_LBUTTONDOWN), LParams{MAKELPARAM(2, 3)});

    SetFocus(child.handle);
    EXPECT_EQ(window.wparams(WM_KILLFOCUS), WParams{to_param(child.handle)});
    ShowWindow(child.handle, SW_HIDE);
    EXPECT_EQ(GetFocus(), window.handle);
}

TEST_F(WindowTest, OnlyWhatWasInvalidIsPaintedAndShownToTheHost)
{
    SetTimer(window.handle, 1, 10ms);
    device.settle();
    // Forgets the first painting, so that what follows can come only from the timer's ticks.
    device.record().shown_areas.clear();
    device.advance(100ms);
    EXPECT_TRUE(device.record().shown_areas.empty());

    window.color = red;
    InvalidateRect(window.handle, {10, 10, 15, 15});
    InvalidateRect(window.handle, {30, 40, 40, 50});
    EXPECT_EQ(device.pixel({39, 26 + 49}), red);
    EXPECT_EQ(device.pixel({40, 26 + 49}), white);
    // Both parts are shown in one go, as the box around them moved down by 26: 10,10 to 40,50
    // becomes 10,36 to 40,76.
    EXPECT_EQ(device.record().shown_areas, (std::vector<RECT>{{10, 36, 40, 76}}));
}

TEST_F(WindowTest, AContextOutlivesTheResizingAndTheEndOfItsWindow)
{
    const HDC dc = GetDC(window.handle);
    MoveWindow(window.handle, -5, -5, 10, 10);
    device.settle();
    DestroyWindow(window.handle);
    // Fills the size that the window had when the context was fetched, after the window has shrunk
    // and gone; none of it may reach the screen.
    FillRect(dc, {0, 0, 240, 268}, red);
    ReleaseDC(window.handle, dc);
    EXPECT_NE(device.pixel({100, 100}), red);
}

} // namespace
} // namespace platform

/*
 * Exercises a popup menu on a simulated device with pen, keys and window events. The fixture
 * builds one menu with another nested in it; `open` starts TrackPopupMenuEx through the device and
 * returns while a shown menu still waits, so a test can then tap or press and read the outcome in
 * `chosen`. That field is empty while the menu is up, 0 once it is dismissed and the command's
 * number once one is chosen. The owner window records its messages, which shows what the menu kept
 * from it.
 */
#include "platform/shell/menu.h"
#include "platform/unicode.h"
#include "tests/platform/windowing/probe_window.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;
using Captions = std::vector<std::u16string>;

class PopupMenuTest : public testing::Test {
protected:
    PopupMenuTest()
    {
        AppendMenuW(languages, MF_STRING, 21, u"English");
        AppendMenuW(languages, MF_CHECKED, 22, u"中文");
        AppendMenuW(menu, MF_STRING, 1, u"Cu&t && keep\tCtrl+X");
        AppendMenuW(menu, MF_GRAYED, 2, u"Paste");
        AppendMenuW(menu, MF_SEPARATOR, 0);
        // The menu takes the submenu over, so the destructor destroys `menu` alone. Positions
        // count the separator: Language is item 3 and Exit item 4.
        AppendMenuW(menu, MF_POPUP, to_param(languages), u"Language");
        AppendMenuW(menu, MF_STRING, 3, u"Exit");
    }

    ~PopupMenuTest() override
    {
        // A test may end with the menu still up, so the waiting call ends before its menu is
        // destroyed.
        device.end_program();
        DestroyMenu(menu);
    }

    void open(POINT point = {20, 60}, unsigned flags = 0)
    {
        chosen.reset();
        // The call outlives `open`, so the point and flags are captured by copy.
        device.run([=, this] {
            chosen = TrackPopupMenuEx(menu, flags | TPM_RETURNCMD, point, window.handle);
        });
    }

    RECT area_of(int index) { return device.shell().popup_items.at(index).area; }

    Device device;
    ProbeWindow window;
    HMENU menu = CreatePopupMenu();
    HMENU languages = CreatePopupMenu();
    std::optional<UINT> chosen;
};

TEST_F(PopupMenuTest, ThePenChoosesThroughASubMenuWhileTheOwnerStaysActiveAndRunning)
{
    const Bitmap before = device.screen();
    SetTimer(window.handle, 1, 10ms);
    window.messages.clear();
    open();
    EXPECT_EQ(device.popup_captions(), (Captions{u"Cut & keep", u"Paste", u"Language", u"Exit"}));
    EXPECT_FALSE(device.screen() == before);

    // The grayed item and the separator, item 2, leave the menu open.
    device.choose(u"Paste");
    device.tap(area_of(2).center());
    device.choose(u"Language");
    EXPECT_TRUE(device.shell().popup_items.at(1).checked);
    device.advance(10ms);
    device.choose(u"中文");

    EXPECT_EQ(chosen, 22U);
    EXPECT_EQ(window.order_of({WM_ACTIVATE, WM_KILLFOCUS, WM_LBUTTONDOWN, WM_COMMAND, WM_TIMER}),
              Order{WM_TIMER});
    EXPECT_TRUE(device.screen() == before);
}

TEST_F(PopupMenuTest, KeysSkipWhatCannotBeChosenAndDoNotReachTheOwner)
{
    // The first item is selected on opening. In the third case Down skips Paste and the separator
    // to Language, Right opens its menu on English, and Down and Enter take 22. Escape closes one
    // level, VK_TSOFT2 both.
    const struct {
        std::vector<int> keys;
        UINT expected;
    } cases[] = {
        {{VK_RETURN}, 1},
        {{VK_UP, VK_RETURN}, 3},
        {{VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 22},
        {{VK_DOWN, VK_RETURN, VK_LEFT, VK_DOWN, VK_RIGHT, VK_RETURN}, 3},
        {{VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 0},
        {{VK_DOWN, VK_RIGHT, VK_TSOFT2}, 0},
    };
    for (const auto& [keys, expected] : cases) {
        open();
        for (int key : keys)
            device.press(key);
        EXPECT_EQ(chosen, expected);
    }
    EXPECT_EQ(window.order_of({WM_KEYDOWN, WM_KEYUP, WM_CHAR}), Order{});
}

TEST_F(PopupMenuTest, ATapOutsideATurnOfTheScreenOrANewFormDismissesIt)
{
    const std::function<void()> dismissals[] = {
        [&] {
            device.tap({5, 280});
        },
        [&] { device.turn_screen(); },
        [&] {
            const ProbeWindow dialog({0, 30, 50, 80}, window.handle);
        },
    };
    for (const auto& dismiss : dismissals) {
        open();
        dismiss();
        device.settle();
        EXPECT_EQ(chosen, 0U);
    }
    EXPECT_EQ(window.count(WM_LBUTTONDOWN), 0U);
}

TEST_F(PopupMenuTest, TheStrokeThatOpenedItChoosesNothing)
{
    device.pen_down({40, 70});
    open();
    device.pen_up(area_of(0).center());
    // Still empty rather than 0: the menu stays up.
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(PopupMenuTest, ItHangsFromItsPointButStaysBetweenTheBars)
{
    open({230, 250}, TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
    EXPECT_NEAR(area_of(4).right, 230, 4);
    EXPECT_NEAR(area_of(4).bottom, 250, 4);
    device.press_back();

    open({239, 319});
    EXPECT_EQ(intersection(area_of(4), work_area()), area_of(4));
}

TEST_F(PopupMenuTest, ALongOneScrollsByItsArrowsAndByKeys)
{
    for (int command = 100; command < 130; ++command)
        AppendMenuW(menu, MF_STRING, command, to_utf16(std::to_string(command)));
    open();
    const POINT first = area_of(0).center();
    // The 30 commands fill positions 5 to 34; an item scrolled out of view has an empty area.
    EXPECT_TRUE(area_of(34).empty());

    device.tap({first.x, work_area().bottom - 6});
    EXPECT_TRUE(area_of(0).empty());
    device.choose(u"129");
    EXPECT_EQ(chosen, 129U);
}

TEST_F(PopupMenuTest, DeletingAnItemDestroysItsSubMenu)
{
    int deleted = 0;
    while (DeleteMenu(menu, 0))
        ++deleted;
    EXPECT_EQ(deleted, 5);
    // It went with the Language item, so the handle no longer names a menu.
    EXPECT_FALSE(DestroyMenu(languages));
    open();
    EXPECT_EQ(chosen, 0U);
}

} // namespace
} // namespace platform

/*
 * Runs an open popup menu as a stack of panes, the last being the innermost sub-menu.
 * TrackPopupMenuEx creates the tracker and waits in run_modally while pen and keys work on the
 * stack. Choosing a command or dismissing the menu destroys the tracker's window, which takes the
 * panes with it and ends the wait. The command is then read from the tracker, which the shared
 * pointer keeps alive beyond its window; it is still 0 if nothing was chosen.
 */
#include "platform/shell/menu.h"
#include "platform/shell/menu_pane.h"
#include "platform/shell/shell.h"
#include "platform/shell/theme.h"
#include "platform/windowing/input.h"
#include "platform/windowing/session.h"

#include <memory>
#include <vector>

namespace platform {

namespace {

// Leads the user through an open popup menu and its sub-menus. Its own window is empty and lies at
// the screen's corner: it is there to take the input, and to own the panes.
class MenuTracker final : public Widget {
public:
    MenuTracker(HWND window, HMENU menu, unsigned flags, POINT point);

    UINT chosen_command() const { return chosen_command_; }
    // There is always one: the constructor opens the first pane, and close_innermost is called
    // only while another remains beneath.
    MenuPane& innermost() const { return *panes_.back(); }

private:
    void on_pen_down(POINT point) override;
    void on_pen_move(POINT point) override;
    void on_pen_up(POINT point) override;
    void on_key_down(int key, bool is_repeat) override;
    void on_screen_changed() override { DestroyWindow(window()); }
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    MenuPane& open_pane(HMENU menu);
    void close_innermost();
    MenuPane* pane_at(POINT point) const;
    void choose_highlighted();

    std::vector<std::shared_ptr<MenuPane>> panes_;
    // Set only by a stroke that began on a pane of this menu.
    bool is_pen_down_ = false;
    UINT chosen_command_ = 0;
};

MenuTracker::MenuTracker(HWND window, HMENU menu, unsigned flags, POINT point)
    : Widget(window)
{
    MenuPane& pane = open_pane(menu);
    const auto [width, height] = pane.size();
    // The pane must exist before it is placed, since its size decides the shift. For a width of
    // 100 and a point at 150, right alignment starts it at 50 and centring at 100.
    point.x -= flags & TPM_RIGHTALIGN ? width : flags & TPM_CENTERALIGN ? width / 2 : 0;
    point.y -= flags & TPM_BOTTOMALIGN ? height : flags & TPM_VCENTERALIGN ? height / 2 : 0;
    pane.show_at(point);
}

void MenuTracker::on_pen_down(POINT point)
{
    MenuPane* pane = pane_at(point);
    if (!pane) {
        DestroyWindow(window());
        return;
    }

    // Closes the deeper levels, so that the pane under the pen is the innermost one when the pen
    // lifts and the choice is made there.
    while (pane != &innermost())
        close_innermost();
    is_pen_down_ = true;
    // An arrow lies in the margin, where there is no row. Pressing it therefore clears the
    // highlight, and lifting the pen there chooses nothing.
    pane->press_arrow_at(point);
    pane->set_highlight(pane->item_at(point));
}

void MenuTracker::on_pen_move(POINT point)
{
    // With the pen down the highlight follows it and goes out beside the items. Without, it only
    // moves onto items, so that leaving the pane keeps it for the keys.
    if (is_pen_down_ || innermost().item_at(point))
        innermost().set_highlight(innermost().item_at(point));
}

void MenuTracker::on_pen_up(POINT point)
{
    // The stroke that opened the menu chooses nothing as it ends.
    if (std::exchange(is_pen_down_, false)) {
        innermost().set_highlight(innermost().item_at(point));
        choose_highlighted();
    }
}

void MenuTracker::on_key_down(int key, bool is_repeat)
{
    MenuPane& pane = innermost();
    if (key == VK_UP || key == VK_DOWN) {
        pane.move_highlight(key == VK_UP ? -1 : 1);
        return;
    }
    // A held arrow key goes on moving the highlight, but the other keys act once per press: a held
    // Return must not choose at once in the sub-menu it has just opened.
    if (is_repeat)
        return;

    const bool is_on_sub_menu = pane.highlight() && pane.item(*pane.highlight()).sub_menu;
    // The right key opens sub-menus but never chooses a command. Left and Escape go back one
    // level; on the outermost pane Left does nothing and Escape closes the menu.
    if (key == VK_RETURN || key == VK_SPACE || (key == VK_RIGHT && is_on_sub_menu))
        choose_highlighted();
    else if ((key == VK_LEFT || key == VK_ESCAPE) && panes_.size() > 1)
        close_innermost();
    else if (key == VK_ESCAPE || key == VK_TSOFT1 || key == VK_TSOFT2)
        DestroyWindow(window());
}

LRESULT MenuTracker::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    return Widget::on_message(message == WM_CANCELMODE ? WM_CLOSE : message, wparam, lparam);
}

MenuPane& MenuTracker::open_pane(HMENU menu)
{
    panes_.push_back(attach_widget<MenuPane>(create_shell_window(u"menu_pane", window()), menu));
    innermost().move_highlight(1);
    return innermost();
}

void MenuTracker::close_innermost()
{
    // The window goes first, while panes_ still holds the pane that knows its handle.
    DestroyWindow(innermost().window());
    panes_.pop_back();
}

MenuPane* MenuTracker::pane_at(POINT point) const
{
    MenuPane* found = nullptr;
    // Panes can overlap, so the search does not stop at the first match: the deepest pane at the
    // point wins.
    for (const auto& pane : panes_) {
        if (GetWindowRect(pane->window()).contains(point))
            found = pane.get();
    }
    return found;
}

void MenuTracker::choose_highlighted()
{
    const MenuPane& pane = innermost();
    if (!pane.highlight())
        return;

    // This reference stays valid when open_pane adds to panes_, because the vector holds pointers
    // and the panes themselves do not move.
    const MenuItem& item = pane.item(*pane.highlight());
    if (!item.sub_menu) {
        chosen_command_ = item.command;
        DestroyWindow(window());
    } else if (!items_of(item.sub_menu).empty()) {
        // To the right of the item, where it hides no caption, unless the left has far more room.
        const RECT row = pane.area_of(*pane.highlight());
        const MenuPane& opened = open_pane(item.sub_menu);
        // In a work area that ends at 240, a row from 10 to 150 leaves 90 on the right, at least
        // 10 / 2, so the sub-menu opens there. A row from 100 to 220 leaves 20, less than 50, and
        // it opens on the left. Raising it by 3, the padding of a pane that does not scroll, puts
        // its first row level with the item.
        const bool to_the_right = work_area().right - row.right >= row.left / 2;
        opened.show_at(
            {to_the_right ? row.right : row.left - opened.size().cx, row.top - theme::scaled(3)});
    }
}

} // namespace

void describe_popup_menu(ShellView& view)
{
    // Null unless a menu is taking the input. Only the innermost pane is described, not those it
    // was opened from.
    if (const auto tracker = widget_of<MenuTracker>(window_tree().input_taker()))
        view.popup_items = tracker->innermost().describe();
}

} // namespace platform

UINT TrackPopupMenuEx(HMENU menu, unsigned flags, POINT point, HWND owner)
{
    using namespace platform;
    if (!session().host || !IsWindow(owner) || items_of(menu).empty())
        return 0;

    const auto tracker =
        attach_widget<MenuTracker>(create_shell_window(u"menu", owner), menu, flags, point);
    run_modally(tracker->window());

    const UINT command = tracker->chosen_command();
    // 0 stands for a dismissed menu and is not posted.
    if (command != 0 && !(flags & TPM_RETURNCMD))
        PostMessageW(owner, WM_COMMAND, command);
    return command;
}

#pragma once

#include "platform/shell/menu_items.h"
#include "platform/shell/shell_view.h"
#include "platform/shell/widget.h"

#include <optional>
#include <vector>

namespace platform {

// One level of an open popup menu: its items, the highlight, and scrolling where the items are more
// than the screen holds. It takes no input itself; points and areas are on the screen.
class MenuPane final : public Widget {
public:
    MenuPane(HWND window, HMENU menu);

    // Never more than the work area.
    SIZE size() const;

    // As near to this corner as the work area allows.
    void show_at(POINT corner) const;

    const MenuItem& item(int index) const { return items_[index]; }
    RECT area_of(int index) const; // empty when it is out of sight
    std::optional<int> item_at(POINT point) const;

    std::optional<int> highlight() const { return highlight_; }
    void set_highlight(std::optional<int> index);

    // To the next item that can be chosen, up (-1) or down (1), and round at the ends.
    void move_highlight(int direction);

    // Scrolls if the point lies on one of the arrows.
    void press_arrow_at(POINT point);

    std::vector<ItemView> describe() const;

private:
    void paint(HDC dc) override;
    void paint_item(HDC dc, int index, const RECT& row) const;

    int count() const { return static_cast<int>(items_.size()); }
    int height_of(int first, int end) const;
    bool scrolls() const;
    int margin() const; // above and below the rows, where the arrows are
    RECT row_of(int index) const;

    std::vector<MenuItem> items_;
    std::optional<int> highlight_;
    int first_shown_ = 0;
};

} // namespace platform

/*
 * Lays out, scrolls and paints one list of menu items. Row positions come from row_of, which
 * stacks the rows from first_shown_ downwards and gives an empty rectangle for one that is
 * scrolled off or does not fit. Painting, scrolling and the description all take that emptiness to
 * mean "out of sight", so a change to it touches each of them. The wanted size is computed from
 * the items alone, whereas rows are measured against the window's client area.
 */
#include "platform/shell/menu_pane.h"

#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/shell/theme.h"
#include "platform/windowing/system.h"

#include <algorithm>

namespace platform {

namespace {

using theme::scaled;
using theme::Symbol;

// Unscaled lengths: each goes through scaled() where it is used.
constexpr int padding = 3;
constexpr int arrow_strip = 12;
constexpr int tick_column = 21;
constexpr int arrow_column = 17;
constexpr int shortcut_gap = 14;
constexpr int least_width = 96;

RECT room()
{
    return work_area().grown_by(-scaled(2));
}

int row_height(const MenuItem& item)
{
    return item.separator ? scaled(7) : theme::regular_font().line_height() + scaled(9);
}

int shortcut_width(const MenuItem& item)
{
    return item.shortcut.empty()
               ? 0
               : scaled(shortcut_gap) + theme::regular_font().text_width(item.shortcut);
}

} // namespace

MenuPane::MenuPane(HWND window, HMENU menu)
    : Widget(window)
    , items_(items_of(menu))
{
    find_window(window)->elevation = scaled(5);
}

SIZE MenuPane::size() const
{
    // All of the width but caption and shortcut: at a scale of 1, 2 * 3 + 21 + 17 = 44. A caption
    // 40 wide then needs 84 and is raised to the least width of 96, while one 70 wide gives 114.
    const int frame = 2 * scaled(padding) + scaled(tick_column) + scaled(arrow_column);
    int width = scaled(least_width);
    for (const MenuItem& item : items_) {
        const int caption = theme::regular_font().text_width(item.caption);
        width = std::max(width, frame + caption + shortcut_width(item));
    }
    return {std::min(width, room().width()),
            scrolls() ? room().height() : height_of(0, count()) + 2 * margin()};
}

void MenuPane::show_at(POINT corner) const
{
    const auto [width, height] = size();
    // The far edge is fitted first and the near edge last, so the near one wins if they conflict.
    // With a room from 2 to 238, a width of 100 and a corner at 200, left becomes 138.
    const int left = std::max(std::min(corner.x, room().right - width), room().left);
    const int top = std::max(std::min(corner.y, room().bottom - height), room().top);
    place({left, top, left + width, top + height});
}

RECT MenuPane::area_of(int index) const
{
    const RECT row = row_of(index);
    return row.empty() ? row : to_screen(row);
}

std::optional<int> MenuPane::item_at(POINT point) const
{
    for (int index = first_shown_; index < count(); ++index) {
        // Pointing at a separator or a greyed item gives the same answer as pointing beside the
        // rows.
        if (items_[index].can_be_chosen() && area_of(index).contains(point))
            return index;
    }
    return std::nullopt;
}

void MenuPane::set_highlight(std::optional<int> index)
{
    update(highlight_, index);
    if (!index)
        return;
    // Scrolls no further than needed: up until the item is the first row, or down row by row until
    // it fits. The loop stops at the item itself, even if the pane is too low to show it.
    first_shown_ = std::min(first_shown_, *index);
    while (first_shown_ < *index && row_of(*index).empty())
        ++first_shown_;
}

void MenuPane::move_highlight(int direction)
{
    // With no highlight the first step must land on an end of the list. Going down, -1 + 1 is item
    // 0; going up among 5 items, (0 - 1 + 5) % 5 is item 4.
    int index = highlight_.value_or(direction > 0 ? -1 : 0);
    // One round at most, so a menu with nothing to choose keeps its highlight as it was, and an
    // empty one never reaches the division by count().
    for (int tried = 0; tried < count(); ++tried) {
        index = (index + direction + count()) % count();
        if (items_[index].can_be_chosen()) {
            set_highlight(index);
            return;
        }
    }
}

void MenuPane::press_arrow_at(POINT point)
{
    const RECT pane = GetWindowRect(window());
    // Each arrow moves by one row, and only while a row is hidden on its side.
    if (point.y < pane.top + margin() && first_shown_ > 0)
        update(first_shown_, first_shown_ - 1);
    else if (point.y >= pane.bottom - margin() && row_of(count() - 1).empty())
        update(first_shown_, std::min(first_shown_ + 1, count() - 1));
}

std::vector<ItemView> MenuPane::describe() const
{
    std::vector<ItemView> views;
    // Hidden rows are listed as well, with an empty area, so a position in the result is the
    // item's index.
    for (int index = 0; index < count(); ++index) {
        const MenuItem& item = items_[index];
        views.push_back({.caption = item.caption,
                         .area = area_of(index),
                         .enabled = item.enabled,
                         .checked = item.checked,
                         .opens_menu = item.sub_menu != nullptr,
                         .separator = item.separator,
                         .highlighted = index == highlight_});
    }
    return views;
}

void MenuPane::paint(HDC dc)
{
    const RECT pane = GetClientRect(window());
    FillRect(dc, pane, theme::surface);
    // Each row lies below the one before, so once one does not fit, none after it does.
    for (int index = first_shown_; index < count() && !row_of(index).empty(); ++index)
        paint_item(dc, index, row_of(index));

    if (scrolls()) {
        const int middle = pane.center().x;
        // An arrow is drawn in the text colour while there is more to see that way, and otherwise
        // in the paler role of a line.
        theme::draw_symbol(dc, Symbol::Up, {middle, margin() / 2},
                           first_shown_ > 0 ? theme::text : theme::line);
        theme::draw_symbol(dc, Symbol::Down, {middle, pane.bottom - margin() / 2},
                           row_of(count() - 1).empty() ? theme::text : theme::line);
    }
}

void MenuPane::paint_item(HDC dc, int index, const RECT& row) const
{
    const MenuItem& item = items_[index];
    const int middle = row.center().y;
    if (item.separator) {
        FillRect(dc, {row.left + scaled(4), middle, row.right - scaled(4), middle + scaled(1)},
                 theme::line);
        return;
    }

    // An empty highlight_ is unequal to every index.
    const bool is_highlighted = index == highlight_;
    if (is_highlighted)
        theme::fill_rounded(dc, row, scaled(3), theme::accent);
    // The highlight's own text colour comes before the grey of a disabled item, and that before
    // the usual colour.
    const auto ink = [&](COLORREF usual) {
        return is_highlighted ? theme::on_dark : item.enabled ? usual : theme::greyed;
    };

    RECT label = {row.left + scaled(tick_column), row.top, row.right - scaled(arrow_column),
                  row.bottom};
    if (item.checked)
        theme::draw_symbol(dc, Symbol::Tick, {(row.left + label.left) / 2, middle},
                           ink(theme::accent));
    if (item.sub_menu)
        theme::draw_symbol(dc, Symbol::Right, {(label.right + row.right) / 2, middle},
                           ink(theme::muted));
    theme::draw_label(dc, item.shortcut, label, DT_RIGHT, theme::regular_font(), ink(theme::muted));
    // The shortcut has been drawn at the right end of the label. The caption gets what is left: a
    // shortcut 30 wide takes 44 at a scale of 1, its gap of 14 included.
    label.right -= shortcut_width(item);
    theme::draw_label(dc, item.caption, label, DT_LEFT, theme::regular_font(), ink(theme::text));
}

int MenuPane::height_of(int first, int end) const
{
    int height = 0;
    for (int index = first; index < end; ++index)
        height += row_height(items_[index]);
    return height;
}

bool MenuPane::scrolls() const
{
    // Uses the plain padding and not margin(), which calls this method and would recurse without
    // end.
    return height_of(0, count()) + 2 * scaled(padding) > room().height();
}

int MenuPane::margin() const
{
    return scaled(scrolls() ? arrow_strip : padding);
}

RECT MenuPane::row_of(int index) const
{
    const RECT pane = GetClientRect(window());
    // At a scale of 1, with a margin of 12, rows 20 high and first_shown_ at 2, item 4 runs from
    // 12 + 40 = 52 to 72. For an index before first_shown_ the sum is 0, and the test below
    // rejects it.
    const int top = margin() + height_of(first_shown_, index);
    const int bottom = top + row_height(items_[index]);
    if (index < first_shown_ || bottom > pane.bottom - margin())
        return {};
    return {scaled(padding), top, pane.right - scaled(padding), bottom};
}

} // namespace platform

/*
 * Keeps one selected row, which the pen, the keys and changes of the model all set through
 * select_row(). The new row is stored before it is announced, so a handler sees it and may select
 * another. As a handler may also destroy the grid, a weak reference is tested after each call that
 * can raise an event, before any member is used again.
 */
#include "skinner/controls/grid_selection_strategy_single_row.h"

#include <algorithm>

namespace skinner {

void GridSelectionStrategySingleRow::select_row(int row)
{
    if (row == selected_row_)
        return;
    selected_row_ = row;

    const WeakRef<GridSelectionStrategy> self(this);
    selection_changed(row);

    // The handler may have selected another row.
    if (self && row_exists(selected_row_))
        ensure_row_visible(selected_row_);
}

void GridSelectionStrategySingleRow::select_existing_row(int row)
{
    if (row_exists(row))
        select_row(row);
}

bool GridSelectionStrategySingleRow::on_key(KeyCode key)
{
    const std::optional<int> row = row_after_key(key);
    if (!row)
        return false;

    const WeakRef<GridSelectionStrategy> self(this);
    select_row(*row);
    // No row matches GridCell::none, so the row under the pen loses its highlight once the keys
    // take over.
    if (self)
        set_highlight(0, GridCell::none);
    // Needed even after select_row(), which returns early for a row that is already selected but
    // may be out of view.
    if (self)
        ensure_row_visible(selected_row_);
    return true;
}

std::optional<int> GridSelectionStrategySingleRow::row_after_key(KeyCode key) const
{
    const int last = row_count() - 1;
    if (last < 0)
        return std::nullopt;

    switch (key) {
    case KeyCode::Up:
    case KeyCode::PageUp:
        if (selected_row_ == 0)
            return std::nullopt;
        // Without a selection, -1 - 1 is clamped to 0, so Up selects the first row.
        return std::clamp(selected_row_ - 1, 0, last);
    case KeyCode::Down:
    case KeyCode::PageDown:
        if (selected_row_ >= last)
            return std::nullopt;
        return selected_row_ + 1;
    case KeyCode::Home:
        return 0;
    case KeyCode::End:
        return last;
    default:
        return std::nullopt;
    }
}

void GridSelectionStrategySingleRow::rows_inserted(int row, int count)
{
    if (row < selected_row_)
        select_row(selected_row_ + count);
}

void GridSelectionStrategySingleRow::rows_removed(int row, int count)
{
    // Removing 3 rows after row 2 takes rows 3 to 5: a selected row 7 becomes 4, a selected row 5
    // is deselected, and row 2 stays.
    if (row + count < selected_row_)
        select_row(selected_row_ - count);
    else if (row < selected_row_)
        select_row(GridCell::none);
}

} // namespace skinner

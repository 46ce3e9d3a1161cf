#pragma once

#include "skinner/controls/grid_selection_strategy_with_highlight.h"

#include <optional>

namespace skinner {

// Selects one whole row, by the pen or by the keys, and highlights the whole row under the pen.
class GridSelectionStrategySingleRow : public GridSelectionStrategyWithHighlight {
public:
    // A plain index, which may be GridCell::none. It follows the model only through rows_inserted()
    // and rows_removed().
    int selected_row() const { return selected_row_; }

    // A row that was not selected yet is announced and scrolled into view.
    void select_row(int row);

    bool is_selected(int /*column*/, int row) const override { return row == selected_row_; }
    bool is_highlighted(int /*column*/, int row) const override { return row == highlight_row(); }
    GridCell current_cell() const override { return {GridCell::none, selected_row_}; }

    void on_left_down(const GridCellEvent& event) override { select_existing_row(event.row); }
    void on_pen_move(const GridCellEvent& event) override { select_existing_row(event.row); }
    void on_left_up(const GridCellEvent& /*event*/) override {}
    void on_right_down(const GridCellEvent& event) override { select_existing_row(event.row); }
    void on_right_up(const GridCellEvent& /*event*/) override {}

    // Up on the first row and Down on the last are left to move the focus.
    bool on_key(KeyCode key) override;

    void rows_inserted(int row, int count) override;
    void rows_removed(int row, int count) override;

private:
    bool row_exists(int row) const { return row >= 0 && row < row_count(); }
    void select_existing_row(int row);
    std::optional<int> row_after_key(KeyCode key) const;

    int selected_row_ = GridCell::none;
};

} // namespace skinner

#pragma once

#include "skinner/controls/control_grid.h"

#include <optional>

namespace skinner {

// The control inside a grid that covers the header and the cells in view. It has the grid paint
// them, and turns the pen into their events.
class ControlGrid::Painter final : public Control {
public:
    struct CellRect {
        Point position;
        Point size;
    };

    explicit Painter(ControlGrid& grid);

    // A cell that is out of view is brought to the nearest edge.
    CellRect cell_rect(GridCell cell) const;

    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    void on_pen_move(Point point) override;
    void on_pen_leave(Control* new_hover) override;
    void on_left_down(Point point, bool double_tap) override;
    void on_left_up(Point point, bool double_tap) override;
    void on_right_down(Point point, bool double_tap) override;
    void on_right_up(Point point, bool double_tap) override;
    void on_scroll(Point point, int amount) override;

private:
    enum class Area { Header, Cells, Outside };

    // A row as it lay under the pen when it was pressed.
    struct PressedRow {
        int row = 0;
        int top_row = 0;
    };

    GridSelectionStrategy& strategy() const { return grid_; }
    int top_row() const { return grid_.vertical_bar().scroll_position(); }
    int column_left(int column) const;
    int column_width(int column) const;

    Area area_at(Point point) const;
    int column_at(Point point) const;
    int row_at(Point point, int top_row) const;
    GridCellEvent cell_at(Point point, bool double_tap = false) const;
    bool is_on_row_button(const GridCellEvent& cell) const;
    void highlight_at(Point point);

    ControlGrid& grid_;
    Area press_area_ = Area::Outside;
    bool long_press_ = false;

    // Pressing a row that is only partly in view scrolls it away from under the pen. The pen still
    // means that row until it leaves the place where the row was.
    std::optional<PressedRow> pressed_row_;
};

} // namespace skinner

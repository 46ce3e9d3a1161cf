#pragma once

#include "skinner/controls/control_grid.h"
#include "skinner/controls/grid_selection_strategy_single_row.h"

#include <string_view>
#include <vector>

namespace skinner {

// The kinds "Bar" and "HBar": scroll bars with a yellow thumb and 10 pixels for each end.
inline constexpr std::string_view scroll_bar_kinds = R"(
    picture thumb { size 5,5; border 2; fill #ffff00 }
    kind Part { Normal = white }
    kind Thumb { Normal = thumb }
    style bar {
        KindMin = "Part"; KindMax = "Part"; KindSpace = "Part"; KindTrack = "Thumb"
        MinButtonSize = 10; MaxButtonSize = 10
    }
    kind Bar : bar { Vertical = 1 }
    kind HBar : bar {}
)";

// A grid whose shape a test sets, and whose cells show nothing but their look.
class TestGrid : public ControlGrid, public GridSelectionStrategySingleRow {
public:
    TestGrid(Container& container, std::u16string_view name)
        : ControlGrid(container, name)
    {
        refresh();
    }

    int top_row() { return vertical_bar().scroll_position(); }

    int rows = 25;
    std::vector<int> widths = {-1};
    int header = 0;
    int button_width = 0;

    std::vector<int> painted_rows;
    std::vector<int> button_rows;

    // The left edge of each column, as it was last painted.
    std::vector<int> column_edges;

private:
    int row_count() const override { return rows; }
    int column_count() const override { return static_cast<int>(widths.size()); }
    int column_width(int column) const override { return widths.at(column); }
    int header_height() const override { return header; }
    int row_button_width(int /*row*/) const override { return button_width; }
    void row_button_clicked(const GridCellEvent& event) override
    {
        button_rows.push_back(event.row);
    }

    void paint_header(int column, Canvas& canvas, Point position, Point size) override
    {
        column_edges.resize(column);
        column_edges.push_back(position.x);
        header_look().picture.draw(canvas, position, size);
    }

    void paint_item(int column, int row, Canvas& canvas, Point position, Point size, bool selected,
                    bool highlighted) override
    {
        if (column == 0)
            painted_rows.push_back(row);
        item_look(selected, highlighted).picture.draw(canvas, position, size);
    }
};

} // namespace skinner

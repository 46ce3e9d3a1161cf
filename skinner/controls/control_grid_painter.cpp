#include "skinner/controls/control_grid_painter.h"

#include "base/fatal_error.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace skinner {
namespace {

constexpr int rows_per_scroll_step = 3;

// Unlike std::clamp this takes an empty range, which the borders of a small grid can leave.
int limited(std::int64_t value, int low, int high)
{
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(value, low), high));
}

GridHeaderEvent header_event(const GridCellEvent& cell)
{
    return {cell.column, cell.point_in_cell, cell.point, cell.double_tap};
}

} // namespace

ControlGrid::Painter::Painter(ControlGrid& grid)
    : Control(grid.inner(), {}, ControlMode::NoSkin)
    , grid_(grid)
{
}

// From the painter's left edge, as the view is scrolled now.
int ControlGrid::Painter::column_left(int column) const
{
    return grid_.boundaries_[column] - grid_.horizontal_bar().scroll_position();
}

int ControlGrid::Painter::column_width(int column) const
{
    return grid_.boundaries_[column + 1] - grid_.boundaries_[column];
}

ControlGrid::Painter::Area ControlGrid::Painter::area_at(Point point) const
{
    const int y = point.y - position().y;
    if (y < 0)
        return Area::Outside;
    if (y < grid_.header_height())
        return Area::Header;
    return y < size().y ? Area::Cells : Area::Outside;
}

int ControlGrid::Painter::column_at(Point point) const
{
    const int x = point.x - position().x;
    for (int column = 0; x >= 0 && column + 1 < std::ssize(grid_.boundaries_); ++column) {
        if (x < column_left(column + 1))
            return column;
    }
    return GridCell::none;
}

// The nearest row in view, or the row count below the last row.
int ControlGrid::Painter::row_at(Point point, int top_row) const
{
    const int header = grid_.header_height();
    const int y = std::min(point.y - position().y, size().y - 1) - header;
    const std::int64_t row = std::int64_t{top_row} + std::max(y, 0) / grid_.row_height(0);
    return limited(row, 0, grid_.row_count());
}

GridCellEvent ControlGrid::Painter::cell_at(Point point, bool double_tap) const
{
    const bool on_pressed_row =
        pressed_row_ && row_at(point, pressed_row_->top_row) == pressed_row_->row;
    const int top = on_pressed_row ? pressed_row_->top_row : top_row();

    GridCellEvent cell = {column_at(point), row_at(point, top), {}, point, double_tap};
    const Point inside = point - position();
    if (cell.column != GridCell::none)
        cell.point_in_cell.x = inside.x - column_left(cell.column);
    if (cell.row < grid_.row_count()) {
        const int row_top = grid_.header_height() + (cell.row - top) * grid_.row_height(0);
        cell.point_in_cell.y = inside.y - row_top;
    }
    return cell;
}

bool ControlGrid::Painter::is_on_row_button(const GridCellEvent& cell) const
{
    return cell.column == 0 && cell.point_in_cell.x < grid_.row_button_width(cell.row);
}

ControlGrid::Painter::CellRect ControlGrid::Painter::cell_rect(GridCell cell) const
{
    const int columns = static_cast<int>(grid_.boundaries_.size()) - 1;
    int x = 0;
    if (cell.column >= 0)
        x = limited(cell.column > columns ? size().x : column_left(cell.column), 0, size().x);
    const int width = cell.column >= 0 && cell.column < columns ? column_width(cell.column) : 0;

    const int header = grid_.header_height();
    const int height = grid_.row_height(0);
    const int y =
        limited(header + (std::int64_t{cell.row} - top_row()) * height, header, size().y - header);
    return {position() + Point{x, y}, {std::min(width, size().x - x), height}};
}

void ControlGrid::Painter::paint(Canvas& canvas, Point /*dirty_origin*/, Point /*dirty_size*/)
{
    const int columns = grid_.column_count();
    if (std::ssize(grid_.boundaries_) != columns + 1) {
        os::fatal_error(u"ControlGrid::Painter::paint",
                        u"Number of items in grid " + grid_.id() +
                            u" had changed, but no refresh was called");
    }

    canvas.push_clip(position(), size());
    const int header = grid_.header_height();
    for (int column = 0; column < columns; ++column) {
        grid_.paint_header(column, canvas, position() + Point{column_left(column), 0},
                           {column_width(column), header});
    }

    const int rows = grid_.row_count();
    const int height = grid_.row_height(0);
    for (int row = top_row(), y = header; row < rows && y < size().y; ++row, y += height) {
        for (int column = 0; column < columns; ++column) {
            grid_.paint_item(column, row, canvas, position() + Point{column_left(column), y},
                             {column_width(column), height}, grid_.is_selected(column, row),
                             grid_.is_highlighted(column, row));
        }
    }
    canvas.pop_clip();
}

void ControlGrid::Painter::highlight_at(Point point)
{
    if (area_at(point) == Area::Cells) {
        const GridCellEvent cell = cell_at(point);
        grid_.set_highlight(cell.column, cell.row);
    } else {
        grid_.set_highlight(GridCell::none, GridCell::none);
    }
}

void ControlGrid::Painter::on_pen_move(Point point)
{
    if (pressed_row_ && row_at(point, pressed_row_->top_row) != pressed_row_->row)
        pressed_row_.reset();

    const WeakRef<Control> self(this);
    highlight_at(point);
    if (self && press_area_ == Area::Cells)
        strategy().on_pen_move(cell_at(point));
}

void ControlGrid::Painter::on_pen_leave(Control* /*new_hover*/)
{
    grid_.set_highlight(GridCell::none, GridCell::none);
}

void ControlGrid::Painter::on_left_down(Point point, bool double_tap)
{
    const GridCellEvent cell = cell_at(point, double_tap);
    if (is_on_row_button(cell)) {
        grid_.row_button_clicked(cell);
        return;
    }
    press_area_ = area_at(point);
    if (press_area_ == Area::Cells) {
        pressed_row_ = {cell.row, top_row()};
        strategy().on_left_down(cell);
    }
}

void ControlGrid::Painter::on_left_up(Point point, bool double_tap)
{
    const GridCellEvent cell = cell_at(point, double_tap);
    const Area press_area = std::exchange(press_area_, Area::Outside);
    const bool same_area = area_at(point) == press_area;
    pressed_row_.reset();

    if (press_area == Area::Header && same_area) {
        grid_.header_clicked(header_event(cell));
    } else if (press_area == Area::Cells) {
        const WeakRef<Control> self(this);
        strategy().on_left_up(cell);
        if (self && same_area)
            grid_.item_clicked(cell);
    }
}

void ControlGrid::Painter::on_right_down(Point point, bool double_tap)
{
    const GridCellEvent cell = cell_at(point, double_tap);
    if (is_on_row_button(cell) || area_at(point) != Area::Cells)
        return;
    long_press_ = true;
    pressed_row_ = {cell.row, top_row()};
    strategy().on_right_down(cell);
}

void ControlGrid::Painter::on_right_up(Point point, bool double_tap)
{
    if (!std::exchange(long_press_, false))
        return;
    const GridCellEvent cell = cell_at(point, double_tap);
    const Area area = area_at(point);
    pressed_row_.reset();

    const WeakRef<Control> self(this);
    strategy().on_right_up(cell);
    if (self && area == Area::Header)
        grid_.header_context(header_event(cell));
    else if (self && area == Area::Cells)
        grid_.item_context(cell);
}

void ControlGrid::Painter::on_scroll(Point point, int amount)
{
    const WeakRef<Control> self(this);
    grid_.vertical_bar().scroll_to(top_row() - rows_per_scroll_step * amount);
    if (self)
        highlight_at(point);
}

} // namespace skinner

#pragma once

#include "skinner/form/key_code.h"
#include "skinner/form/listener.h"

namespace skinner {

struct GridCell {
    // As a column or a row.
    static constexpr int none = -1;

    int column = none;
    int row = none;

    friend constexpr bool operator==(GridCell, GridCell) = default;
};

// What the three parts of a grid know of each other: the model, the selection's behaviour and
// ControlGrid. It is a virtual base of all three, so a concrete grid derives from ControlGrid and
// from a behaviour, and supplies the two counts itself.
class GridSelectionStrategy : public Weakable {
public:
    virtual ~GridSelectionStrategy() = default;

    // The model answers these.
    virtual int row_count() const = 0;
    virtual int column_count() const = 0;

    // The behaviour answers these. A pen below the last row is on the row `row_count()`. Moves and
    // releases come only after a press among the cells.
    virtual bool is_selected(int column, int row) const = 0;
    virtual void on_left_down(const GridCellEvent& event) = 0;
    virtual void on_pen_move(const GridCellEvent& event) = 0;
    virtual void on_left_up(const GridCellEvent& event) = 0;
    virtual void on_right_down(const GridCellEvent& event) = 0;
    virtual void on_right_up(const GridCellEvent& event) = 0;
    virtual bool on_key(KeyCode key) = 0;

    // The model tells of `count` rows that have come or gone after `row`.
    virtual void rows_inserted(int /*row*/, int /*count*/) {}
    virtual void rows_removed(int /*row*/, int /*count*/) {}

    // The highlight follows the pen.
    virtual void set_highlight(int column, int row) = 0;
    virtual bool is_highlighted(int column, int row) const = 0;
    virtual int highlight_column() const = 0;
    virtual int highlight_row() const = 0;

    // The cell that a context key acts on.
    virtual GridCell current_cell() const = 0;

    // The grid answers these. Each may raise an event, whose handler may destroy the grid.
    virtual void selection_changed(int row) = 0;
    virtual void highlight_changed() = 0;
    virtual void ensure_column_visible(int column) = 0;
    virtual void ensure_row_visible(int row) = 0;
};

} // namespace skinner

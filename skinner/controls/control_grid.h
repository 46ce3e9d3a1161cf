#pragma once

#include "base/timer.h"
#include "skinner/controls/control_panel_auto_scroll.h"
#include "skinner/controls/grid_selection_strategy.h"
#include "skinner/draw/look.h"

#include <memory>
#include <vector>

namespace skinner {

// A list or a table with rows of one height. It stores no cells: a subclass counts and paints them,
// and derives from a selection strategy as well. Only the rows in view cost any work. The vertical
// bar counts rows, the horizontal one pixels.
class ControlGrid : public ControlPanelAutoScroll,
                    private liba::Timer::Listener,
                    public virtual GridSelectionStrategy {
public:
    ControlGrid(Container& container, std::u16string_view name, ControlMode mode = ControlMode::Id);
    ~ControlGrid() override;

    // A subclass calls this when it is made, and whenever its rows or columns have changed.
    void refresh();

    // Raises on_item_context for the current cell.
    void context_current();

    void ensure_column_visible(int column) override;
    void ensure_row_visible(int row) override;

    void set_rect(Point position, Point size) override;
    void refresh_skin() override;
    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    bool hit_test(Point point) const override;
    void on_scroll_changed(Control& sender) override;
    void on_focus_lost() override;

    // Holding the action key is the keypad's tap-and-hold. The key itself is left to the subclass.
    bool on_key_down(KeyCode key) override;
    bool on_key_up(KeyCode key) override;

    using ControlPanel::on_timer;

protected:
    // Every row is as high as the first, and at least 1.
    virtual int row_height(int /*row*/) const { return item_height_; }
    virtual int header_height() const { return 0; }

    // Pixels, or when negative a weight, by which the column shares the width that is left.
    virtual int column_width(int /*column*/) const { return -1; }

    // So much of the first column is a button, where a tap selects nothing.
    virtual int row_button_width(int /*row*/) const { return 0; }

    virtual void paint_item(int column, int row, Canvas& canvas, Point position, Point size,
                            bool selected, bool highlighted) = 0;
    virtual void paint_header(int /*column*/, Canvas&, Point /*position*/, Point /*size*/) {}

    const Look& state_look(bool selected, bool highlighted) const;
    const Look& header_look() const { return header_look_; }
    virtual const Look& item_look(bool selected, bool highlighted) const
    {
        return state_look(selected, highlighted);
    }

    virtual void item_clicked(const GridCellEvent& event) { on_item_click(*this, event); }
    virtual void item_context(const GridCellEvent& event) { on_item_context(*this, event); }
    virtual void header_clicked(const GridHeaderEvent& event) { on_header_click(*this, event); }
    virtual void header_context(const GridHeaderEvent& event) { on_header_context(*this, event); }
    virtual void item_edited(const GridEditEvent& event) { on_item_edited(*this, event); }
    virtual void row_button_clicked(const GridCellEvent& /*event*/) {}

    void selection_changed(int row) override;
    void highlight_changed() override;

private:
    class Painter;

    void on_timer(liba::Timer& /*timer*/) override { context_current(); }

    void read_properties();
    const Picture& state_picture() const;
    int fixed_columns_width() const;
    void layout_columns(int free_width);
    void update_scroll_ranges();

    Picture normal_picture_;
    Picture highlighted_picture_;
    Picture disabled_picture_;
    int item_height_ = 0;

    // The left edge of every column and the right edge of the last, before scrolling.
    std::vector<int> boundaries_ = {0};

    liba::Timer long_press_timer_;
    Look normal_look_;
    Look selection_look_;
    Look highlight_look_;
    Look selection_highlight_look_;
    Look header_look_;
    std::unique_ptr<Painter> painter_;
};

} // namespace skinner

#include "skinner/controls/control_grid.h"

#include "skinner/controls/control_grid_painter.h"
#include "skinner/controls/state_looks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace skinner {
namespace {

constexpr int default_item_height = 40;
constexpr double long_press_seconds = 0.5;

} // namespace

ControlGrid::ControlGrid(Container& container, std::u16string_view name, ControlMode mode)
    : ControlPanelAutoScroll(container, name, mode)
    , long_press_timer_(*this)
    , painter_(std::make_unique<Painter>(*this))
{
    read_properties();
}

ControlGrid::~ControlGrid() = default;

void ControlGrid::refresh_skin()
{
    ControlPanelAutoScroll::refresh_skin();
    read_properties();
}

void ControlGrid::read_properties()
{
    item_height_ = std::max(get_scaled_int(u"ItemHeight", default_item_height), 1);
    normal_look_ = read_look(*this, u"ItemNormal");
    selection_look_ = read_look(*this, u"ItemSelection", normal_look_);
    highlight_look_ = read_look(*this, u"ItemHighlight", normal_look_);
    selection_highlight_look_ = read_look(*this, u"ItemSelectionHighlight", selection_look_);
    header_look_ = read_look(*this, u"HeaderNormal", normal_look_);
    normal_picture_ = get_picture(u"Normal");
    highlighted_picture_ = get_picture(u"Highlighted", normal_picture_);
    disabled_picture_ = get_picture(u"Disabled", normal_picture_);
    painter_->set_gestures(gestures());
}

void ControlGrid::refresh()
{
    invalidate();
    update_layout();
}

void ControlGrid::set_rect(Point position, Point size)
{
    set_rect_no_layout(position, size);

    const int width = fixed_columns_width();
    const std::int64_t height =
        std::min<std::int64_t>(header_height() + std::int64_t{row_height(0)} * row_count(),
                               std::numeric_limits<int>::max());
    layout_content(*painter_, {width, static_cast<int>(height)});
    layout_columns(std::max(painter_->size().x - width, 0));
    place_scroll_bars();
    update_scroll_ranges();
}

int ControlGrid::fixed_columns_width() const
{
    int width = 0;
    for (int column = 0; column < column_count(); ++column)
        width += std::max(column_width(column), 0);
    return width;
}

void ControlGrid::layout_columns(int free_width)
{
    std::int64_t total_weight = 0;
    int last_sharing = GridCell::none;
    for (int column = 0; column < column_count(); ++column) {
        if (const int weight = column_width(column); weight < 0) {
            total_weight += weight;
            last_sharing = column;
        }
    }

    boundaries_.assign(1, 0);
    int remaining = free_width;
    for (int column = 0; column < column_count(); ++column) {
        int width = column_width(column);
        if (width < 0) {
            // The last share takes what the roundings have left.
            const std::int64_t share = std::int64_t{width} * free_width / total_weight;
            width = column == last_sharing ? remaining : static_cast<int>(share);
            remaining -= width;
        }
        boundaries_.push_back(boundaries_.back() + width);
    }
}

// Each of these steps can move a bar, and so raise an event.
void ControlGrid::update_scroll_ranges()
{
    const WeakRef<Control> self(this);
    vertical_bar().set_range(0, row_count());
    if (self)
        vertical_bar().set_page((painter_->size().y - header_height()) / row_height(0));
    if (self)
        horizontal_bar().set_range(0, boundaries_.back());
    if (self)
        horizontal_bar().set_page(painter_->size().x);
}

void ControlGrid::ensure_row_visible(int row)
{
    // A view that is lower than a row still shows a part of one.
    const int page = std::max(vertical_bar().page(), 1);
    vertical_bar().scroll_to(std::clamp(vertical_bar().scroll_position(), row - page + 1, row));
}

void ControlGrid::ensure_column_visible(int column)
{
    if (column < 0 || column + 1 >= std::ssize(boundaries_))
        return;

    // The left edge wins when the column is wider than the view.
    const int showing_right_edge =
        std::max(horizontal_bar().scroll_position(), boundaries_[column + 1] - painter_->size().x);
    horizontal_bar().scroll_to(std::min(showing_right_edge, boundaries_[column]));
}

const Look& ControlGrid::state_look(bool selected, bool highlighted) const
{
    if (selected)
        return highlighted ? selection_highlight_look_ : selection_look_;
    return highlighted ? highlight_look_ : normal_look_;
}

const Picture& ControlGrid::state_picture() const
{
    if (!is_enabled())
        return disabled_picture_;
    return is_hovered() ? highlighted_picture_ : normal_picture_;
}

void ControlGrid::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    state_picture().draw(canvas, position(), size());
    ControlPanel::paint(canvas, dirty_origin, dirty_size);
}

bool ControlGrid::hit_test(Point point) const
{
    return ControlPanel::hit_test(point) || state_picture().hit_test(point, position(), size());
}

void ControlGrid::on_scroll_changed(Control& sender)
{
    if (&sender == &vertical_bar() || &sender == &horizontal_bar())
        invalidate();
    Control::on_scroll_changed(sender);
}

void ControlGrid::selection_changed(int /*row*/)
{
    invalidate();
    on_selection_changed(*this);
}

void ControlGrid::highlight_changed()
{
    invalidate();
    on_highlight_changed(*this);
}

void ControlGrid::on_focus_lost()
{
    // The release of the action key will go elsewhere.
    long_press_timer_.stop();
    Control::on_focus_lost();
}

bool ControlGrid::on_key_down(KeyCode key)
{
    if (key == action_key()) {
        if (!long_press_timer_.is_running())
            long_press_timer_.start(long_press_seconds);
        return false;
    }
    if (key == KeyCode::Apps) {
        context_current();
        return true;
    }

    const WeakRef<Control> self(this);
    const bool handled = on_key(key);
    if (handled && self)
        refresh();
    return handled;
}

bool ControlGrid::on_key_up(KeyCode key)
{
    if (key == action_key())
        long_press_timer_.stop();
    return false;
}

void ControlGrid::context_current()
{
    const GridCell cell = current_cell();
    const Painter::CellRect rect = painter_->cell_rect(cell);
    const Point fallback = painter_->position() + painter_->size() / 5;
    const Point corner = {cell.column == GridCell::none ? fallback.x : rect.position.x,
                          cell.row == GridCell::none ? fallback.y : rect.position.y};
    const Point half = rect.size / 2;
    item_context({cell.column, cell.row, half, corner + half, false});
}

} // namespace skinner

#include "skinner/controls/control_panel_auto_scroll.h"

namespace skinner {

ControlPanelAutoScroll::ControlPanelAutoScroll(Container& container, std::u16string_view name,
                                               ControlMode mode)
    : ControlPanel(container, name, mode)
    , vertical_bar_(inner(), get_string(u"KindScroll"), ControlMode::Kind)
    , horizontal_bar_(inner(), get_string(u"KindHScroll"), ControlMode::Kind)
{
    vertical_bar_.set_want_focus(false);
    horizontal_bar_.set_want_focus(false);
    read_properties();
}

void ControlPanelAutoScroll::refresh_skin()
{
    ControlPanel::refresh_skin();
    read_properties();
}

void ControlPanelAutoScroll::read_properties()
{
    bar_thickness_.x = get_scaled_int(u"ScrollWidth", 0);
    bar_thickness_.y = get_scaled_int(u"ScrollHeight", bar_thickness_.x);
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    scroll_border_min_ = get_point(u"ScrollBorderMin");
    scroll_border_max_ = get_point(u"ScrollBorderMax", scroll_border_min_);
}

void ControlPanelAutoScroll::layout_content(Control& content, Point content_size)
{
    const Point whole = size() - border_min_ - border_max_;
    const Point beside_bars = whole - scroll_border_min_ - bar_thickness_ - scroll_border_max_;

    // Either bar takes room that can make the other one necessary.
    const bool too_tall = content_size.y > whole.y;
    const bool horizontal = content_size.x > (too_tall ? beside_bars.x : whole.x);
    const bool vertical = too_tall || (horizontal && content_size.y > beside_bars.y);

    view_position_ = position() + border_min_;
    view_size_ = {vertical ? beside_bars.x : whole.x, horizontal ? beside_bars.y : whole.y};
    content.set_rect(view_position_, view_size_);
    vertical_bar_.set_visible(vertical);
    horizontal_bar_.set_visible(horizontal);
}

void ControlPanelAutoScroll::place_scroll_bars()
{
    const Point start = view_position_ + scroll_border_min_;
    const Point length = view_size_ - scroll_border_min_ - scroll_border_max_;
    vertical_bar_.set_rect({start.x + view_size_.x, start.y}, {bar_thickness_.x, length.y});
    horizontal_bar_.set_rect({start.x, start.y + view_size_.y}, {length.x, bar_thickness_.y});
}

} // namespace skinner

#include "skinner/controls/control_panel.h"

namespace skinner {

ControlPanel::ControlPanel(Container& container, std::u16string_view name, ControlMode mode)
    : Control(container, name, mode)
    , inner_(*this, read_template_name())
{
    read_background();
    update_layout();
    inner_.create_skin_controls();
}

void ControlPanel::refresh_skin()
{
    Control::refresh_skin();
    inner_.set_form_name(read_template_name());
    inner_.refresh_skin();
    read_background();
}

void ControlPanel::read_background()
{
    background_ = get_picture(u"Background");
    if (!inner_.form_name().empty())
        background_ = inner_.get_form_picture(u"Background", background_);
}

void ControlPanel::set_rect(Point position, Point size)
{
    Control::set_rect(position, size);
    inner_.set_rect(position, size);
}

void ControlPanel::set_rect_no_layout(Point position, Point size)
{
    Control::set_rect(position, size);
    inner_.set_rect_no_layout(position, size);
}

Point ControlPanel::preferred_size() const
{
    return max_point(Control::preferred_size(), inner_.preferred_size());
}

void ControlPanel::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    background_.draw(canvas, position(), size());
    inner_.paint_children(canvas, dirty_origin, dirty_size);
    Control::paint(canvas, dirty_origin, dirty_size);
}

void ControlPanel::on_focus_gained()
{
    Control::on_focus_gained();
    inner_.set_active(true);
}

void ControlPanel::on_focus_lost()
{
    Control::on_focus_lost();
    inner_.set_active(false);
}

bool ControlPanel::hit_test(Point point) const
{
    return inner_.has_child_at(point) || background_.hit_test(point, position(), size());
}

void ControlPanel::on_left_down(Point point, bool double_tap)
{
    inner_.pen_press(PenKind::Left, point, double_tap);
}

void ControlPanel::on_left_up(Point point, bool double_tap)
{
    inner_.pen_release(PenKind::Left, point, double_tap);
}

void ControlPanel::on_right_down(Point point, bool double_tap)
{
    inner_.pen_press(PenKind::Right, point, double_tap);
}

void ControlPanel::on_right_up(Point point, bool double_tap)
{
    inner_.pen_release(PenKind::Right, point, double_tap);
}

void ControlPanel::on_middle_down(Point point, bool double_tap)
{
    inner_.pen_press(PenKind::Middle, point, double_tap);
}

void ControlPanel::on_middle_up(Point point, bool double_tap)
{
    inner_.pen_release(PenKind::Middle, point, double_tap);
}

void ControlPanel::on_timer(int timer_id)
{
    const WeakRef<Control> self(this);
    Control::on_timer(timer_id);
    if (self)
        inner_.on_timer(timer_id);
}

} // namespace skinner

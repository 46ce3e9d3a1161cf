/*
 * Keeps the fraction that the bar shows, and turns a press and the pen moves that follow it into
 * seek requests without changing the fraction itself.
 */
#include "skinner/controls/control_progress_base.h"

#include <algorithm>

namespace skinner {

ControlProgressBase::ControlProgressBase(Container& container, std::u16string_view name,
                                         ControlMode mode)
    : Control(container, name, mode)
{
    read_properties();
}

void ControlProgressBase::refresh_skin()
{
    Control::refresh_skin();
    read_properties();
}

void ControlProgressBase::read_properties()
{
    background_ = get_picture(u"Background");
    track_ = get_picture(u"Track");
    track_disabled_ = get_picture(u"TrackDisabled");
}

void ControlProgressBase::set_position(double fraction)
{
    // Unlike std::clamp, this makes 0 of a NaN.
    fraction = fraction > 0.0 ? std::min(fraction, 1.0) : 0.0;
    if (fraction == fraction_)
        return;
    // Stored before value_changed(), so that a listener reads the new value and setting the same
    // value again from there ends at the check above.
    fraction_ = fraction;
    invalidate();
    value_changed();
}

void ControlProgressBase::set_position_in_range(double min, double max, double value)
{
    // For a range of 10 to 30, the value 15 gives 0.25. The comparison also keeps an empty range
    // from dividing by zero.
    set_position(max > min ? (value - min) / (max - min) : 0.0);
}

void ControlProgressBase::on_left_down(Point point, bool double_tap)
{
    if (double_tap)
        return;
    dragging_ = true;
    seek(fraction_at(point));
}

void ControlProgressBase::on_pen_move(Point point)
{
    if (dragging_)
        seek(fraction_at(point));
}

} // namespace skinner

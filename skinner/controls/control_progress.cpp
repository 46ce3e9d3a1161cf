/*
 * Paints a bar as two pictures, one over the other, with the track picture on top, and turns a pen
 * position back into a fraction. The orientation read from the skin sets the axis and the
 * direction. Painting and measuring both go through axis() and runs_backwards(), so a change to
 * either moves the drawn track and the pen's reading together.
 */
#include "skinner/controls/control_progress.h"

#include <algorithm>

namespace skinner {

ControlProgress::ControlProgress(Container& container, std::u16string_view name, ControlMode mode)
    : ControlProgressBase(container, name, mode)
{
    read_properties();
}

void ControlProgress::refresh_skin()
{
    ControlProgressBase::refresh_skin();
    read_properties();
}

void ControlProgress::read_properties()
{
    const auto orientation = static_cast<Orientation>(
        get_int(u"Orientation", static_cast<int>(Orientation::LeftToRight)));
    const bool known =
        orientation >= Orientation::TopDown && orientation <= Orientation::LeftToRight;
    // A number outside 0 to 3 becomes None, for which paint() draws the background alone and
    // fraction_at() answers 0.
    orientation_ = known ? orientation : Orientation::None;
    progress_ = get_picture(u"Progress");
    track_size_ = get_scaled_int(u"TrackSize", 0);
}

Axis ControlProgress::axis() const
{
    return Axis(orientation_ == Orientation::TopDown || orientation_ == Orientation::BottomUp);
}

bool ControlProgress::runs_backwards() const
{
    return orientation_ == Orientation::RightToLeft || orientation_ == Orientation::BottomUp;
}

// From the left or the top edge, whichever way the bar fills.
int ControlProgress::track_offset() const
{
    // With a travel of 90 and a fraction of 0.25, the track starts at 22, or at 67 when the bar
    // runs backwards.
    return static_cast<int>(track_travel() * (runs_backwards() ? 1.0 - fraction() : fraction()));
}

double ControlProgress::fraction_at(Point point) const
{
    if (orientation_ == Orientation::None || track_travel() == 0)
        return 0.0;
    const Point from_start = runs_backwards() ? position() + size() - point : point - position();
    const double distance = axis().along(from_start) - track_size_ / 2;
    return std::clamp(distance / track_travel(), 0.0, 1.0);
}

void ControlProgress::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    if (orientation_ == Orientation::None) {
        background().draw(canvas, position(), size());
    } else {
        paint_bar(canvas);
        paint_track(canvas);
    }
    Control::paint(canvas, dirty_origin, dirty_size);
}

void ControlProgress::paint_bar(Canvas& canvas) const
{
    // When the bar runs backwards the filled part lies behind the track, so the pictures swap
    // roles: the progress picture covers the whole bar and the background is laid over its
    // unfilled start.
    const Picture& whole = runs_backwards() ? progress_ : background();
    const Picture& before_track = runs_backwards() ? background() : progress_;
    whole.draw(canvas, position(), size());
    before_track.draw(canvas, position(), axis().with_length(size(), track_offset()));
}

void ControlProgress::paint_track(Canvas& canvas) const
{
    track().draw(canvas, axis().moved(position(), track_offset()),
                 axis().with_length(size(), track_size_));
}

} // namespace skinner

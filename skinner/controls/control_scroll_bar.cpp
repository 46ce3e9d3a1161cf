/*
 * Keeps a position within a range and lays out five buttons to show it. Every change of position
 * goes through set_position(), which first repairs the limits, then places the parts and announces
 * the change last. The buttons report back to their owner: a press or a timer tick calls step(),
 * and a pen move calls drag_thumb(). Dragging and layout are inverse conversions that share
 * thumb_travel(), so they have to change together.
 */
#include "skinner/controls/control_scroll_bar.h"

#include <algorithm>

namespace skinner {
namespace {

constexpr double repeat_period = 0.2;
// Five ticks are counted off after a press, and a part that is still held steps again from the
// sixth on.
constexpr int repeat_delay_ticks = 5;

} // namespace

// The buttons read the owner's properties while they are constructed, which works because the
// ControlPanel base is complete before the members are.
ControlScrollBar::ControlScrollBar(Container& container, std::u16string_view name, ControlMode mode)
    : ControlPanel(container, name, mode)
    , decrement_(*this, u"KindMin")
    , increment_(*this, u"KindMax")
    , page_back_(*this, u"KindSpace")
    , page_forward_(*this, u"KindSpace")
    , thumb_(*this, u"KindTrack")
{
    read_properties();
}

void ControlScrollBar::refresh_skin()
{
    ControlPanel::refresh_skin();
    read_properties();
}

void ControlScrollBar::read_properties()
{
    axis_ = Axis(get_flag(u"Vertical", false));
    decrement_length_ = get_scaled_int(u"MinButtonSize", 0);
    increment_length_ = get_scaled_int(u"MaxButtonSize", 0);
    min_ = get_int(u"Min", min_);
    max_ = get_int(u"Max", max_);
    page_ = get_int(u"Page", page_);
    // The layout is forced because the axis or the button lengths may have changed while the
    // position stays the same.
    set_position(scroll_position_, Layout::Always);
}

void ControlScrollBar::set_range(int min, int max)
{
    if (min == min_ && max == max_)
        return;
    min_ = min;
    max_ = max;
    invalidate();
    set_position(scroll_position_, Layout::Always);
}

void ControlScrollBar::set_page(int page)
{
    if (page == page_)
        return;
    page_ = page;
    set_position(scroll_position_, Layout::Always);
}

void ControlScrollBar::set_position(std::int64_t requested, Layout layout)
{
    // The order matters: the maximum is raised first so that range() is not negative, and the page
    // is cut next so that max_ - page_ is not below min_. std::clamp needs its bounds in order.
    // With a range of 0 to 10 and a page of 4, a request for 9 gives 6.
    max_ = std::max(max_, min_);
    page_ = static_cast<int>(std::clamp<std::int64_t>(page_, 0, range()));
    const int position = static_cast<int>(std::clamp<std::int64_t>(requested, min_, max_ - page_));
    const bool moved = position != scroll_position_;
    scroll_position_ = position;
    if (moved || layout == Layout::Always)
        update_layout();
    if (moved)
        position_changed();
}

void ControlScrollBar::step(const Button& part)
{
    // Held in 64 bits, so that adding or taking off a page near the limits of int cannot overflow
    // before set_position() clamps the result.
    const std::int64_t from = scroll_position_;
    if (&part == &decrement_)
        set_position(from - 1, Layout::WhenMoved);
    else if (&part == &increment_)
        set_position(from + 1, Layout::WhenMoved);
    else if (&part == &page_back_)
        set_position(from - page_, Layout::WhenMoved);
    else if (&part == &page_forward_)
        set_position(from + page_, Layout::WhenMoved);
}

void ControlScrollBar::drag_thumb(const Button& part, Point thumb_position)
{
    if (&part != &thumb_)
        return;
    const int travel = thumb_travel();
    // How far the thumb's start lies from the start of the track. With a travel of 100 and a range
    // of 0 to 50, a distance of 30 asks for position 15.
    const double distance = axis_.along(thumb_position - position()) - decrement_length_;
    const double fraction = travel == 0 ? 0.0 : std::clamp(distance / travel, 0.0, 1.0);
    scroll_to(static_cast<int>(min_ + static_cast<double>(range()) * fraction));
}

// The thumb is never shorter than the borders of its picture.
int ControlScrollBar::thumb_travel() const
{
    const Point shortest_thumb = thumb_.looks().normal.picture.border_size();
    return axis_.along(size() - shortest_thumb) - decrement_length_ - increment_length_;
}

void ControlScrollBar::set_rect(Point position, Point size)
{
    // The rectangle has to be set before place_parts(), which works from position() and size().
    set_rect_no_layout(position, size);
    if (axis_.along(size) > 0) {
        place_parts();
    } else {
        for (Button* part : {&decrement_, &increment_, &page_back_, &thumb_, &page_forward_})
            part->set_rect({}, {});
    }
}

void ControlScrollBar::place_parts()
{
    const auto whole = static_cast<double>(range());
    // An empty range puts the thumb at the start and lets it fill the whole track.
    const double before = whole > 0 ? (static_cast<double>(scroll_position_) - min_) / whole : 0.0;
    const double shown = whole > 0 ? page_ / whole : 1.0;
    const int travel = std::max(thumb_travel(), 0);

    const int start = axis_.along(position());
    const int end = start + axis_.along(size());
    const int track_start = start + decrement_length_;
    const int track_end = end - increment_length_;
    const int thumb_start = static_cast<int>(travel * before + track_start);
    // Measured back from the track's end, so the thumb gets its shortest length plus its share of
    // the travel. On a track from 0 to 110 with a shortest thumb of 10, a range of 0 to 100, a
    // page of 25 and position 50 put the thumb from 50 to 85.
    const int thumb_end = track_end - static_cast<int>((1.0 - before - shown) * travel);

    const auto place = [&](Button& part, int from, int to) {
        part.set_rect(axis_.moved(position(), from - start), axis_.with_length(size(), to - from));
    };
    place(decrement_, start, track_start);
    place(increment_, track_end, end);
    place(page_back_, track_start, thumb_start);
    place(thumb_, thumb_start, thumb_end);
    place(page_forward_, thumb_end, track_end);
}

ControlScrollBar::Button::Button(ControlScrollBar& owner, std::u16string_view kind_property)
    : ControlButton(owner.inner(), owner.get_string(kind_property), ControlMode::Kind)
    , owner_(owner)
{
    set_want_focus(false);
}

void ControlScrollBar::Button::on_left_down(Point point, bool double_tap)
{
    ticks_before_repeat_ = repeat_delay_ticks;
    start_timer(repeat_period);
    // Where the pen took hold of the part. Taking it off each later point keeps that spot under
    // the pen, so the thumb does not jump to it.
    press_offset_ = point - position();
    ControlButton::on_left_down(point, double_tap);
    // For the thumb this does nothing, as step() has no case for it.
    owner_.step(*this);
}

void ControlScrollBar::Button::on_pen_move(Point point)
{
    if (is_pressed())
        owner_.drag_thumb(*this, point - press_offset_);
}

void ControlScrollBar::Button::on_left_up(Point point, bool double_tap)
{
    stop_timer();
    ControlButton::on_left_up(point, double_tap);
}

void ControlScrollBar::Button::on_timer_elapsed()
{
    if (!is_pressed())
        return;
    if (ticks_before_repeat_ > 0)
        --ticks_before_repeat_;
    else if (is_enabled())
        owner_.step(*this);
}

} // namespace skinner

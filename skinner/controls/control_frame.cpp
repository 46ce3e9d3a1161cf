#include "skinner/controls/control_frame.h"

#include "skinner/controls/line_wrapping.h"
#include "skinner/controls/state_looks.h"
#include "skinner/draw/text.h"

#include <algorithm>
#include <utility>

namespace skinner {

ControlFrame::ControlFrame(Container& container, std::u16string_view name, ControlMode mode)
    : Control(container, name, mode)
{
    set_want_focus(false);
    read_properties();
}

void ControlFrame::refresh_skin()
{
    Control::refresh_skin();
    read_properties();
    awaits_layout_ = true;
}

void ControlFrame::set_rect(Point position, Point size)
{
    Control::set_rect(position, size);
    if (std::exchange(awaits_layout_, false))
        break_lines(text_);
}

void ControlFrame::read_properties()
{
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    h_alignment_ = parse_h_alignment(get_string(u"HAlignment")).value_or(HAlignment::Center);
    v_alignment_ = parse_v_alignment(get_string(u"VAlignment")).value_or(VAlignment::Center);
    look_ = read_look(*this, u"Normal", {look_.picture, Font(), look_.color});
    text_ = get_string(u"Text", text_);
    wrap_ = get_flag(u"Wrap", false);
    auto_size_ = get_flag(u"AutoSize", false);
    ellipsis_ = get_flag(u"Ellipsis", false);
    break_lines(text_);
}

void ControlFrame::set_text(std::u16string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    break_lines(text_);
    invalidate();
}

void ControlFrame::break_lines(std::u16string_view text)
{
    const auto fits = [this](std::u16string_view line) {
        return look_.font.text_extent(line).x <= inner_size().x;
    };
    lines_ = wrap_ ? wrap_lines(text, fits) : std::vector{std::u16string(text)};
    measured_size_ = border_min_ + border_max_ + (auto_size_ ? lines_extent() : Point{});
}

Point ControlFrame::lines_extent() const
{
    Point total;
    for (const std::u16string& line : lines_) {
        const Point extent = look_.font.text_extent(line);
        total = within_reach({std::max(total.x, extent.x), total.y + extent.y});
    }
    return total;
}

Point ControlFrame::preferred_size() const
{
    return max_point(clamp_coordinates(measured_size_), Control::preferred_size());
}

void ControlFrame::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    look_.picture.draw(canvas, position(), size());
    if (lines_.size() == 1) {
        paint_single_line(canvas);
    } else {
        canvas.push_clip(position(), size());
        paint_lines(canvas);
        canvas.pop_clip();
    }
    Control::paint(canvas, dirty_origin, dirty_size);
}

void ControlFrame::paint_single_line(Canvas& canvas) const
{
    // A centred line stays in its place when its box grows at both ends, and a tall one is cut
    // less.
    const int margin =
        v_alignment_ == VAlignment::Center ? std::min(border_min_.y, border_max_.y) : 0;
    draw_line(canvas, lines_.front(), border_min_.y - margin, inner_size().y + 2 * margin,
              v_alignment_);
}

void ControlFrame::paint_lines(Canvas& canvas) const
{
    const int bottom = size().y - border_max_.y;
    int top = first_line_offset();
    for (const std::u16string& line : lines_) {
        const int height = look_.font.text_extent(line).y;
        if (bottom - top < height) {
            if (ellipsis_)
                draw_line(canvas, u"…", bottom - height, height, VAlignment::Top);
            return;
        }
        draw_line(canvas, line, top, bottom - top, VAlignment::Top);
        top += height;
    }
}

int ControlFrame::first_line_offset() const
{
    if (v_alignment_ == VAlignment::Top)
        return border_min_.y;
    const int spare = size().y - lines_extent().y;
    if (v_alignment_ == VAlignment::Bottom)
        return spare - border_max_.y;
    return border_min_.y + std::max(spare / 2, 0);
}

void ControlFrame::draw_line(Canvas& canvas, std::u16string_view line, int top, int height,
                             VAlignment vertical) const
{
    const auto draw = ellipsis_ ? draw_text_ellipsis : draw_text;
    draw(look_.font, canvas, look_.color, line, position() + Point{border_min_.x, top},
         {inner_size().x, height}, h_alignment_, vertical);
}

} // namespace skinner

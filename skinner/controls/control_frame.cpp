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
    scroll_ = get_flag(u"Scroll", false);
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
    const auto wrap_within = [&](int width) {
        const auto fits = [&](std::u16string_view line) {
            return look_.font.text_extent(line).x <= width;
        };
        return wrap_ ? wrap_lines(text, fits) : std::vector{std::u16string(text)};
    };
    first_line_ = 0;
    lines_ = wrap_within(inner_size().x);
    // Lines that scroll leave a column at the far edge to the marks of the hidden ones.
    if (scrolls())
        lines_ = wrap_within(text_width());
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

std::span<const std::u16string> ControlFrame::shown_lines() const
{
    if (!scrolls())
        return lines_;
    return std::span(lines_).subspan(first_line_, lines_in_sight(first_line_));
}

bool ControlFrame::scroll_lines(int count)
{
    if (!scrolls())
        return false;
    // The last first line is the one from which every line that is left fits.
    std::size_t last = 0;
    while (last + 1 < lines_.size() && lines_in_sight(last) < lines_.size() - last)
        ++last;
    const auto first = static_cast<std::size_t>(
        std::clamp(static_cast<int>(first_line_) + count, 0, static_cast<int>(last)));
    if (std::exchange(first_line_, first) == first)
        return false;
    invalidate();
    return true;
}

// How many whole lines fit from a first one onward, below the near border.
std::size_t ControlFrame::lines_in_sight(std::size_t first) const
{
    int room = inner_size().y;
    std::size_t count = 0;
    for (std::size_t line = first; line < lines_.size(); ++line, ++count) {
        room -= look_.font.text_extent(lines_[line]).y;
        if (room < 0)
            break;
    }
    return count;
}

bool ControlFrame::scrolls() const
{
    return scroll_ && lines_.size() > 1 && lines_in_sight(0) < lines_.size();
}

// A mark is a triangle as high as a quarter of a line, and twice as wide.
int ControlFrame::mark_size() const
{
    return std::max(look_.font.text_extent(u"").y / 4, 2);
}

int ControlFrame::text_width() const
{
    constexpr int mark_gap = 2;
    return inner_size().x - (scrolls() ? 2 * mark_size() - 1 + mark_gap : 0);
}

bool ControlFrame::hit_test(Point point) const
{
    return scrolls() && Control::hit_test(point);
}

void ControlFrame::on_left_down(Point point, bool /*double_tap*/)
{
    scroll_lines(point.y < position().y + size().y / 2 ? -1 : 1);
}

void ControlFrame::paint_lines(Canvas& canvas) const
{
    if (scrolls()) {
        paint_scrolled_lines(canvas);
        return;
    }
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

void ControlFrame::paint_scrolled_lines(Canvas& canvas) const
{
    const std::span<const std::u16string> shown = shown_lines();
    int top = border_min_.y;
    for (const std::u16string& line : shown) {
        const int height = look_.font.text_extent(line).y;
        if (&line == &shown.front() && first_line_ > 0)
            paint_mark(canvas, top, height, true);
        if (&line == &shown.back() && first_line_ + shown.size() < lines_.size())
            paint_mark(canvas, top, height, false);
        draw_line(canvas, line, top, height, VAlignment::Top);
        top += height;
    }
}

// A triangle beside a line, pointing to where more lines are hidden.
void ControlFrame::paint_mark(Canvas& canvas, int top, int height, bool points_up) const
{
    const int rows = mark_size();
    const Point corner = position() + Point{border_min_.x + inner_size().x - (2 * rows - 1),
                                            top + (height - rows) / 2};
    for (int row = 0; row < rows; ++row) {
        const int half = points_up ? row : rows - 1 - row;
        canvas.fill_rect(corner + Point{rows - 1 - half, row}, {2 * half + 1, 1}, look_.color);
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
         {text_width(), height}, h_alignment_, vertical);
}

} // namespace skinner

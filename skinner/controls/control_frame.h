#pragma once

#include "skinner/draw/alignment.h"
#include "skinner/draw/look.h"
#include "skinner/form/control.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

// Static text on a picture, as one line or wrapped. It never takes the focus. A frame whose skin
// lets it scroll shows wrapped lines that do not all fit from a first line onward, marks the edges
// beyond which lines are hidden, and takes the pen: a tap in its upper half brings the line above
// into sight, one in its lower half the line below.
class ControlFrame : public Control {
public:
    ControlFrame(Container& container, std::u16string_view name,
                 ControlMode mode = ControlMode::Id);

    const std::u16string& text() const { return text_; }
    void set_text(std::u16string_view text);

    // The text is broken when it or the skin changes, and not when the frame is merely resized.
    const std::vector<std::u16string>& lines() const { return lines_; }

    // The lines in sight: all of them, unless the frame scrolls.
    std::span<const std::u16string> shown_lines() const;

    // Moves the text by whole lines, as far as there are lines hidden that way, and answers whether
    // it moved.
    bool scroll_lines(int count);

    // How far the text keeps from the near and the far edges.
    Point border_min() const { return border_min_; }
    Point border_max() const { return border_max_; }

    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    bool hit_test(Point point) const override;
    void on_left_down(Point point, bool double_tap) override;
    void set_rect(Point position, Point size) override;
    Point preferred_size() const override;
    void refresh_skin() override;

protected:
    virtual void break_lines(std::u16string_view text);

private:
    void read_properties();
    Point inner_size() const { return size() - border_min_ - border_max_; }
    Point lines_extent() const;
    int first_line_offset() const;
    std::size_t lines_in_sight(std::size_t first) const;
    bool scrolls() const;
    int mark_size() const;
    int text_width() const;

    void paint_single_line(Canvas& canvas) const;
    void paint_lines(Canvas& canvas) const;
    void paint_scrolled_lines(Canvas& canvas) const;
    void paint_mark(Canvas& canvas, int top, int height, bool points_up) const;
    void draw_line(Canvas& canvas, std::u16string_view line, int top, int height,
                   VAlignment vertical) const;

    Point border_min_;
    Point border_max_;
    Look look_;
    std::u16string text_;
    HAlignment h_alignment_ = HAlignment::Center;
    VAlignment v_alignment_ = VAlignment::Center;
    Point measured_size_;
    std::vector<std::u16string> lines_;
    bool wrap_ = false;
    bool auto_size_ = false;
    bool ellipsis_ = false;
    bool scroll_ = false;
    std::size_t first_line_ = 0;

    // The width that goes with a new skin comes only with the layout that follows the refresh.
    bool awaits_layout_ = false;
};

} // namespace skinner

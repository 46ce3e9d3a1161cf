#pragma once

#include "skinner/controls/axis.h"
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_panel.h"

#include <cstdint>

namespace skinner {

// A scroll bar of five buttons: one at either end, the thumb, and a space on either side of it.
// The position runs from min to max - page, and every change of it raises on_scroll_changed.
class ControlScrollBar : public ControlPanel {
public:
    ControlScrollBar(Container& container, std::u16string_view name,
                     ControlMode mode = ControlMode::Id);

    int scroll_position() const { return scroll_position_; }
    void scroll_to(int position) { set_position(position, Layout::WhenMoved); }

    // A maximum below the minimum is raised to it, and the page is cut to the range.
    void set_range(int min, int max);
    void set_page(int page);
    int page() const { return page_; }

    void set_rect(Point position, Point size) override;
    void refresh_skin() override;

protected:
    virtual void position_changed() { on_scroll_changed(*this); }

private:
    // A part of the bar. It acts when it is pressed and while it is held, and never clicks.
    class Button final : public ControlButton {
    public:
        Button(ControlScrollBar& owner, std::u16string_view kind_property);

        void click(const ClickEvent& /*event*/) override {}
        void on_pen_move(Point point) override;
        void on_left_down(Point point, bool double_tap) override;
        void on_left_up(Point point, bool double_tap) override;
        void on_timer_elapsed() override;

    private:
        ControlScrollBar& owner_;
        Point press_offset_;
        int ticks_before_repeat_ = 0;
    };

    enum class Layout { WhenMoved, Always };

    void read_properties();
    void set_position(std::int64_t requested, Layout layout);
    void step(const Button& part);
    void drag_thumb(const Button& part, Point thumb_position);
    void place_parts();

    // A skin may ask for a range that is wider than an int.
    std::int64_t range() const { return std::int64_t{max_} - min_; }
    int thumb_travel() const;

    Button decrement_;
    Button increment_;
    Button page_back_;
    Button page_forward_;
    Button thumb_;
    Axis axis_{false};
    int decrement_length_ = 0;
    int increment_length_ = 0;
    int min_ = 0;
    int max_ = 0;
    int page_ = 1;
    int scroll_position_ = 0;
};

} // namespace skinner

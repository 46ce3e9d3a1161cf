#pragma once

#include "skinner/form/container.h"

namespace skinner {

// A group of controls that is placed, shown, enabled and focused as one. They come from the skin
// form that "FormTemplate" names, and their events reach the panel first.
class ControlPanel : public Control {
public:
    ControlPanel(Container& container, std::u16string_view name,
                 ControlMode mode = ControlMode::Id);

    // Where the panel's own controls are made.
    Container& inner() { return inner_; }
    Container* child_container() override { return &inner_; }

    void set_rect(Point position, Point size) override;
    Point preferred_size() const override;
    void refresh_skin() override;
    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;

    void on_visible_changed(bool visible) override { inner_.set_visible(visible); }
    void on_enabled_changed(bool enabled) override { inner_.set_enabled(enabled); }

    void on_focus_request() override { request_focus(); }
    bool restore_native_focus() override { return inner_.restore_native_focus(); }
    void on_focus_gained() override;
    void on_focus_lost() override;

    // The pen hits a panel on its controls, and where its background is opaque.
    bool hit_test(Point point) const override;
    bool wants_gestures(Point point) const override { return inner_.wants_gestures_at(point); }
    void on_pen_move(Point point) override { inner_.pen_move(point); }
    void on_pen_leave(Control* /*new_hover*/) override { inner_.drop_hover(); }
    void on_left_down(Point point, bool double_tap) override;
    void on_left_up(Point point, bool double_tap) override;
    void on_right_down(Point point, bool double_tap) override;
    void on_right_up(Point point, bool double_tap) override;
    void on_middle_down(Point point, bool double_tap) override;
    void on_middle_up(Point point, bool double_tap) override;
    void on_scroll(Point point, int amount) override { inner_.scroll_at(point, amount); }

    bool on_char(std::u16string_view text) override { return inner_.on_char(text); }
    bool on_key_down(KeyCode key) override { return inner_.on_key_down(key); }
    bool on_key_up(KeyCode key) override { return inner_.on_key_up(key); }
    void on_timer(int timer_id) override;

protected:
    // For a subclass that places its controls itself.
    void set_rect_no_layout(Point position, Point size);

private:
    std::u16string read_template_name() const { return get_string(u"FormTemplate"); }
    void read_background();

    Container inner_;
    Picture background_;
};

} // namespace skinner

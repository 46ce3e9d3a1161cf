#pragma once

#include "skinner/draw/canvas.h"
#include "skinner/draw/color.h"
#include "skinner/draw/cursor.h"
#include "skinner/draw/font.h"
#include "skinner/draw/picture.h"
#include "skinner/form/key_code.h"
#include "skinner/form/layout.h"
#include "skinner/form/listener.h"

#include <string>
#include <string_view>

namespace skinner {

class Container;
class Form;
class Properties;

// Where a control finds its properties, and so what the name means that it is given.
enum class ControlMode {
    Id = 0,     // under its id, in its container's skin form
    Kind = 1,   // under a kind that many controls may share; it has no id
    NoSkin = 2, // nowhere; the name is its id
};

// A rectangle in a container that takes its look and place from the skin, paints itself and turns
// the pen and the keys into events. It is registered with its container for as long as it lives.
// All points are in the coordinates of the form's window.
class Control : public Listener {
public:
    Control(Container& container, std::u16string_view name, ControlMode mode = ControlMode::Id);
    ~Control() override;

    ControlMode mode() const { return mode_; }
    const std::u16string& id() const { return id_; }
    Container& container() const { return container_; }
    Form& form() const;
    Properties& properties() const;

    // Ends the request: only a panel passes it on.
    void on_focus_request() override {}

    int z_order() const { return z_order_; }
    virtual void set_z_order(int z_order);
    static bool less_z_order(const Control* a, const Control* b);
    static bool less_tab_order(const Control* a, const Control* b);

    // A control is visible, or enabled, only while its container is too.
    bool is_visible() const;
    bool is_enabled() const;
    void set_visible(bool visible);
    void set_enabled(bool enabled);
    virtual void on_visible_changed(bool /*visible*/) {}
    virtual void on_enabled_changed(bool /*enabled*/) {}

    bool want_focus() const { return want_focus_; }
    virtual void set_want_focus(bool want_focus);
    virtual bool can_focus() const { return want_focus_; }
    bool has_focus() const;

    // Focuses this control and every panel around it.
    void request_focus();

    // True when the control has a window of its own and has given it the system's focus.
    virtual bool restore_native_focus() { return false; }
    virtual void on_focus_gained() { invalidate(); }
    virtual void on_focus_lost() { invalidate(); }

    Point position() const { return position_; }
    Point size() const { return size_; }
    Point skin_position() const { return skin_position_; }
    Point skin_size() const { return skin_size_; }
    Anchor anchor_x() const { return anchor_x_; }
    Anchor anchor_y() const { return anchor_y_; }
    virtual void set_rect(Point position, Point size);
    virtual Point preferred_size() const { return skin_size_; }

    // Has a subclass lay out its inside again.
    void update_layout() { set_rect(position_, size_); }

    // Draws the focus picture of a control that has the focus.
    virtual void paint(Canvas& canvas, Point dirty_origin, Point dirty_size);
    void invalidate();

    virtual Cursor cursor() const { return cursor_; }
    virtual bool hit_test(Point point) const;
    bool is_hovered() const;

    // Whether a pen that is held still counts as tap-and-hold.
    bool gestures() const { return gestures_; }
    void set_gestures(bool gestures) { gestures_ = gestures; }
    virtual bool wants_gestures(Point /*point*/) const { return gestures_; }

    // Left is the tap. Right is tap-and-hold, whose release follows its press at once. A release
    // carries the flag of its press.
    virtual void on_pen_enter() {}
    virtual void on_pen_move(Point /*point*/) {}
    virtual void on_pen_leave(Control* /*new_hover*/) {}
    virtual void on_left_down(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_left_up(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_right_down(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_right_up(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_middle_down(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_middle_up(Point /*point*/, bool /*double_tap*/) {}
    virtual void on_scroll(Point /*point*/, int /*amount*/) {}

    // These answer whether the control has taken the input.
    virtual bool on_char(std::u16string_view /*text*/) { return false; }
    virtual bool on_key_down(KeyCode /*key*/) { return false; }
    virtual bool on_key_up(KeyCode /*key*/) { return false; }
    static bool key_state(KeyCode modifier) { return skinner::key_state(modifier); }

    // A control has one periodic timer. It hears every timer of its form and picks out its own.
    void start_timer(double seconds);
    void stop_timer();
    virtual void on_timer_elapsed() {}
    virtual void on_timer(int timer_id);

    // Reads the properties again. A subclass reads its own after the base's.
    virtual void refresh_skin();

    // The container inside a panel.
    virtual Container* child_container() { return nullptr; }

    // This control's properties in the skin. Lengths lie within 16 bits.
    int get_int(std::u16string_view property, int fallback) const;
    bool get_flag(std::u16string_view property, bool fallback) const;
    int get_scaled_int(std::u16string_view property, int fallback) const;
    Point get_point(std::u16string_view property, Point fallback = {}) const;
    Color get_color(std::u16string_view property, Color fallback = {}) const;
    std::u16string get_string(std::u16string_view property,
                              std::u16string_view fallback = {}) const;
    Cursor get_cursor(std::u16string_view property, const Cursor& fallback = {}) const;
    Picture get_picture(std::u16string_view property, const Picture& fallback = {}) const;
    Font get_font(std::u16string_view property, const Font& fallback = {}) const;

    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;

protected:
    Listener* next_listener() const override;

private:
    friend class Container;

    void read_common_properties();
    void give_up_focus();
    void container_visible_changed(bool visible);
    void container_enabled_changed(bool enabled);

    // Together these two are the control's address in the skin.
    std::u16string_view skin_form() const;
    std::u16string_view skin_name() const;

    ControlMode mode_;
    Container& container_;
    std::u16string id_;
    std::u16string kind_;
    Cursor cursor_;
    int z_order_ = 0;
    int tab_order_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool want_focus_ = true;
    bool gestures_ = false;
    Anchor anchor_x_ = Anchor::MinSide;
    Anchor anchor_y_ = Anchor::MinSide;
    Point position_;
    Point size_;
    Point skin_position_;
    Point skin_size_;
    Picture focus_picture_;
    int timer_id_ = 0;
};

} // namespace skinner

#pragma once

#include "skinner/form/control.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skinner {

// Left is the tap and Right is tap-and-hold. No window message makes Middle.
enum class PenKind { Left = 0, Middle = 1, Right = 2 };

enum class Direction { Forward, Backward };

// The controls of one skin form, which is a window's or the inside of a panel. It lays them out,
// paints them, and routes the pen, the keys and the timers to them. Controls register themselves;
// the container owns only those that the skin lists as automatic.
//
// A control's handler may destroy any control, and the container itself.
class Container : public Listener {
public:
    Container(Form& form, Properties& properties, std::u16string_view form_name,
              Listener* listener);

    // The inside of a panel. It has the panel as its listener, and starts as visible and as enabled
    // as the panel is.
    Container(Control& panel, std::u16string_view form_name);

    ~Container() override;

    Form& form() const { return form_; }
    Properties& properties() const { return properties_; }
    const std::u16string& form_name() const { return form_name_; }
    void set_form_name(std::u16string_view form_name) { form_name_ = form_name; }

    // The properties of the skin form itself.
    int get_form_int(std::u16string_view property, int fallback) const;
    Point get_form_point(std::u16string_view property, Point fallback = {}) const;
    Picture get_form_picture(std::u16string_view property, const Picture& fallback = {}) const;

    // Makes the automatic controls. The owner calls it once, when it is ready for them.
    void create_skin_controls();

    // Makes the automatic controls anew, and has every control read its properties again.
    virtual void refresh_skin();

    Control* find_control(std::u16string_view id) const;

    // From the lowest to the topmost.
    const std::vector<Control*>& children() const { return children_; }

    Point origin() const { return origin_; }
    Point size() const { return size_; }
    virtual void set_rect(Point origin, Point size);
    void set_rect_no_layout(Point origin, Point size);
    void relayout() { set_rect(origin_, size_); }

    // The design size, grown by what the stretching controls want beyond theirs.
    Point preferred_size() const;

    void paint_children(Canvas& canvas, Point dirty_origin, Point dirty_size);

    bool is_visible() const { return visible_; }
    bool is_enabled() const { return enabled_; }
    void set_visible(bool visible);
    void set_enabled(bool enabled);

    // A container always remembers its focused control, but that control has the focus, and hears
    // of it, only while the container is active.
    Control* focused() const { return focused_; }
    virtual void set_focus(Control* control);
    virtual bool is_focused(const Control& control) const;
    virtual void set_active(bool active);
    bool restore_native_focus();

    // Moves the focus by tab order. False when it wrapped around, or nothing can have it, so that
    // the container around a panel can move on.
    bool focus_next(Direction direction = Direction::Forward);

    // These answer whether the input was taken.
    virtual bool on_char(std::u16string_view text);
    virtual bool on_key_down(KeyCode key);
    virtual bool on_key_up(KeyCode key);

    virtual void on_timer(int timer_id);

    // The control that takes a press gets all pen input until every kind is released.
    void pen_press(PenKind kind, Point point, bool double_tap);
    void pen_release(PenKind kind, Point point, bool double_tap);
    void pen_move(Point point);
    void scroll_at(Point point, int amount);
    bool wants_gestures_at(Point point) const;
    bool has_child_at(Point point) const { return child_at(point) != nullptr; }

    // The control under the pen. Setting it answers whether the pen has entered a control.
    Control* hover() const { return hover_; }
    bool set_hover(Control* control);

    // The pen has left, which counts only when no press is going on.
    void drop_hover();

protected:
    Listener* next_listener() const override { return listener_; }

    void delete_skin_controls();

private:
    friend class Control;

    void register_control(Control& control);
    void unregister_control(Control& control);
    void sort_by_z_order();

    void read_size();
    void layout_control(Control& control);
    Control* child_at(Point point) const;
    Control* hover_child_at(Point point);
    void cancel_press();

    // Visits the controls that there are now, lowest first, except those that die before their
    // turn.
    template <class Action>
    void for_each_child(Action action)
    {
        for (const auto& child :
             std::vector<WeakRef<Control>>(children_.begin(), children_.end())) {
            if (child)
                action(*child.get());
        }
    }

    Form& form_;
    Properties& properties_;
    std::u16string form_name_;
    Listener* listener_;

    // How many panels lie around this container.
    int depth_ = 0;

    Point origin_;
    Point size_;
    Point design_size_;
    bool visible_ = true;
    bool enabled_ = true;
    bool active_ = false;

    // Lowest first.
    std::vector<Control*> children_;
    std::vector<std::unique_ptr<Control>> skin_controls_;

    // The automatic controls of a whole form are counted in its outermost container.
    Container* outermost_ = this;
    int skin_control_count_ = 0;

    Control* focused_ = nullptr;
    Control* hover_ = nullptr;
    Control* capture_ = nullptr;
    std::array<bool, 3> pressed_ = {};
    Point last_pen_point_;
};

} // namespace skinner

#pragma once

#include "skinner/controls/button_action.h"
#include "skinner/controls/control_button_impl.h"
#include "skinner/controls/state_looks.h"
#include "skinner/draw/alignment.h"
#include "skinner/form/control.h"

#include <memory>
#include <string>
#include <string_view>

namespace skinner {

// A push button with a look for each state and one line of text. The pen and the action key press
// it, and it clicks when the last of them lets go.
class ControlButtonBase : public Control {
public:
    const std::u16string& text() const { return text_; }
    virtual void set_text(std::u16string_view text);

    ButtonAction action() const { return action_; }
    bool is_pressed() const { return pen_pressed_ || key_pressed_; }
    virtual const StateLooks& looks() const { return looks_; }

    // Raises on_click, whose handler may destroy the button.
    virtual void click(const ClickEvent& event);

    // Clicks an enabled button at its centre.
    void perform_click();

    // The button's id clicks it. Any other command ends here.
    void on_command(std::u16string_view name) override;

    bool can_focus() const override;
    void on_focus_lost() override;
    void on_visible_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;
    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    bool hit_test(Point point) const override;
    void on_left_down(Point point, bool double_tap) override;
    void on_left_up(Point point, bool double_tap) override;
    bool on_key_down(KeyCode key) override;
    bool on_key_up(KeyCode key) override;
    void refresh_skin() override;

protected:
    // The button is plain until the subclass calls renew_impl().
    ControlButtonBase(Container& container, std::u16string_view name, ControlMode mode);

    ControlButtonImpl& impl() const { return *impl_; }

    // Chooses anew what the button is on this device. One that can no longer have the focus gives
    // it up.
    void renew_impl();

private:
    virtual std::unique_ptr<ControlButtonImpl> create_impl() = 0;

    void read_properties();
    const Look& current_look() const;

    Point border_min_;
    Point border_max_;
    ButtonAction action_ = ButtonAction::Nothing;
    StateLooks looks_;
    HAlignment h_alignment_ = HAlignment::Center;
    VAlignment v_alignment_ = VAlignment::Center;
    bool pen_pressed_ = false;
    bool key_pressed_ = false;
    std::u16string text_;

    // Last, so that it goes while the button is still whole.
    std::unique_ptr<ControlButtonImpl> impl_;
};

} // namespace skinner

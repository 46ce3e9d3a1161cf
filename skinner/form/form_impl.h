#pragma once

#include "platform/windowing/messages.h"
#include "skinner/form/control_subclass.h"
#include "skinner/form/form_painter.h"
#include "skinner/menu/menu_manager_impl.h"

#include <memory>
#include <optional>

namespace skinner {

class Form;

// The window of a form. It turns the window's messages into the form's operations.
class FormImpl final : public ControlSubclass {
public:
    // Shows the window. No message reaches the form before this has returned.
    FormImpl(Form& form, const Form* owner);
    ~FormImpl() override;

    FormPainter& painter() { return painter_; }
    MenuManagerImpl& menu_impl() { return *menu_impl_; }

    bool is_open() const { return window() && !closed_; }

    // While the window is disabled, the dialog that it owns comes to the front in its place.
    void bring_to_front();

    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    std::optional<LRESULT> route_message(UINT message, WPARAM wparam, LPARAM lparam);
    void route_key_message(UINT message, WPARAM wparam, LPARAM lparam);
    void route_pen_message(UINT message, Point point);
    std::optional<LRESULT> on_activate(bool active);
    void on_settings_change(WPARAM what);
    void on_copy_data(const COPYDATASTRUCT& data);
    void on_close();
    void log_focus_change(UINT message, HWND other) const;

    bool recognize_hold(Point point);
    void pen_down(Point point, bool double_tap);
    void pen_up(Point point);
    void end_press();

    Form& form_;
    FormPainter painter_;
    std::unique_ptr<MenuManagerImpl> menu_impl_;
    bool closed_ = false;

    // The tap that is going on. Tap-and-hold is over as soon as it is recognised.
    bool pen_pressed_ = false;
    bool double_tap_ = false;
    Point release_point_;
};

} // namespace skinner

#pragma once

#include "base/nocopy.h"
#include "platform/shell/menu_bar.h"

#include <string_view>

namespace skinner {

class Form;

// The shell's menu bar for one form. It is made when it is first needed, is filled from the form's
// MenuManager, and sends its commands back to the controls.
class MenuManagerImpl : liba::Nocopy {
public:
    virtual ~MenuManagerImpl();

    // The window messages WM_COMMAND, WM_INITMENUPOPUP and WM_HOTKEY.
    virtual void on_command(WPARAM command_id) = 0;
    virtual void on_init_menu_popup(HMENU /*menu*/, UINT /*command_id*/) {}
    virtual void on_hotkey(WPARAM /*wparam*/, LPARAM /*lparam*/) {}

    // Marks the bar, for the next update() to rebuild.
    void invalidate() { dirty_ = true; }

    // A form that is not visible gets no bar, and its mark is lost.
    void update();

    virtual void set_visible(bool visible);

protected:
    explicit MenuManagerImpl(Form& form);

    Form& form() const { return form_; }

    // None until the bar has been made.
    HWND bar() const { return bar_; }

    bool create_bar(int template_id);
    void set_soft_key(UINT command_id, std::u16string_view caption, unsigned state);

private:
    virtual void build() = 0;
    virtual void fill_bar() = 0;

    Form& form_;
    HWND bar_ = nullptr;
    bool dirty_ = false;
};

} // namespace skinner

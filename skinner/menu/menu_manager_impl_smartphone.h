#pragma once

#include "skinner/menu/menu_manager_impl.h"

namespace skinner {

// A Smartphone's two soft keys. It shows their popups itself, and takes over the Back key.
class MenuManagerImplSmartphone final : public MenuManagerImpl {
public:
    explicit MenuManagerImplSmartphone(Form& form);

    void on_command(WPARAM command_id) override;
    void on_hotkey(WPARAM wparam, LPARAM lparam) override;

private:
    void build() override;
    void fill_bar() override;

    void on_back_down();
    void on_back_up();

    // A Back that the main form has no use for leaves the program when it is released.
    bool back_armed_ = false;
};

} // namespace skinner

#pragma once

#include "skinner/form/control.h"
#include "skinner/menu/menu_manager.h"

#include <string>
#include <string_view>

namespace skinner {

// A command in the form's menu for as long as the control is visible. Choosing it raises on_command
// with the control's id, which is also the language key of its caption.
class MenuMainButton : public Control, private MenuManager::Item {
public:
    // `caption` serves when the language lacks the key. The z-order is the place in the menu.
    MenuMainButton(Container& container, std::u16string_view id, std::u16string_view caption,
                   int z_order, std::u16string_view tag);
    ~MenuMainButton() override;

    void on_visible_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;
    void refresh_skin() override;

private:
    MenuEntry describe() override;
    bool is_sub_menu() const override { return false; }
    std::u16string_view tag() const override { return tag_.empty() ? id() : tag_; }
    int order() const override { return z_order(); }

    void refresh_caption();

    std::u16string caption_;
    std::u16string tag_;
};

// A sub-menu, whose children the listener supplies in on_build_menu each time that it is shown.
class MenuMainSubMenu final : public MenuMainButton {
public:
    using MenuMainButton::MenuMainButton;

private:
    bool is_sub_menu() const override { return true; }
};

} // namespace skinner

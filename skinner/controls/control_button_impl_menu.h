#pragma once

// The buttons that are listed under a soft key.

#include "skinner/controls/control_button_impl.h"
#include "skinner/controls/control_button_impl_window.h"
#include "skinner/menu/menu_manager.h"

#include <string>
#include <string_view>

namespace skinner {

class ControlCheckBox;

// An entry of the form's menu for as long as the button is visible. Choosing it clicks the button.
class ControlButtonImplMenu : public ControlButtonImpl, protected MenuManager::Item {
public:
    ~ControlButtonImplMenu() override;

    void on_text_changed(std::u16string_view text) override;
    void on_visible_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;

protected:
    ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view tag, Presence presence);

    MenuManager& menu() const;
    MenuEntry describe() override;

private:
    bool is_sub_menu() const override { return false; }
    std::u16string_view tag() const override { return tag_; }
    int order() const override;

    std::u16string tag_;
};

// On a Pocket PC the button may stay on the form as well.
class ControlButtonImplMenu5Pocket : public ControlButtonImplMenu {
public:
    ControlButtonImplMenu5Pocket(ControlButtonBase& owner, std::u16string_view tag,
                                 Presence presence = Presence::Focusable);
};

// OK is both the left soft key and the Done button.
class ControlButtonImplMenu5PocketOK final : public ControlButtonImplMenu5Pocket {
public:
    explicit ControlButtonImplMenu5PocketOK(ControlButtonBase& owner);

private:
    DoneButton done_;
};

// A Smartphone has no pen, so the button leaves the form.
class ControlButtonImplMenuSmartphone : public ControlButtonImplMenu {
public:
    explicit ControlButtonImplMenuSmartphone(ControlButtonBase& owner,
                                             std::u16string_view tag = {});
};

class ControlButtonCloseSmartphone final : public ControlButtonImplMenuSmartphone {
public:
    using ControlButtonImplMenuSmartphone::ControlButtonImplMenuSmartphone;

    void on_click(const ClickEvent& event) override;
};

// The entry has a tick while the box is checked.
class ControlCheckBoxImplMenuSmartphone final : public ControlButtonImplMenuSmartphone {
public:
    explicit ControlCheckBoxImplMenuSmartphone(ControlCheckBox& owner);

    void on_checked_changed(bool checked) override;

private:
    MenuEntry describe() override;

    ControlCheckBox& check_box_;
};

} // namespace skinner

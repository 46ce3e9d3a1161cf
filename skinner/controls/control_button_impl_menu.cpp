#include "skinner/controls/control_button_impl_menu.h"

#include "base/log.h"
#include "platform/windowing/messages.h"
#include "skinner/controls/control_check_box.h"
#include "skinner/form/form.h"

#include <algorithm>
#include <climits>

namespace skinner {

ControlButtonImplMenu::ControlButtonImplMenu(ControlButtonBase& owner, std::u16string_view tag,
                                             Presence presence)
    : ControlButtonImpl(owner, presence)
    , tag_(tag)
{
    if (owner.is_visible())
        menu().add_item(*this);
}

ControlButtonImplMenu::~ControlButtonImplMenu()
{
    menu().remove_item(*this);
}

void ControlButtonImplMenu::on_text_changed(std::u16string_view /*text*/)
{
    menu().refresh();
}

void ControlButtonImplMenu::on_visible_changed(bool visible)
{
    if (visible)
        menu().add_item(*this);
    else
        menu().remove_item(*this);
}

void ControlButtonImplMenu::on_enabled_changed(bool /*enabled*/)
{
    menu().refresh();
}

MenuManager& ControlButtonImplMenu::menu() const
{
    return owner().form().menu();
}

MenuEntry ControlButtonImplMenu::describe()
{
    MenuEntry entry(owner().id(), owner().text());
    entry.enabled = owner().is_enabled();
    entry.set_control(&owner());
    return entry;
}

int ControlButtonImplMenu::order() const
{
    // Buttons come after the commands, whose order is their bare z-order.
    constexpr int after_commands = 1'000'000;
    return std::min(owner().z_order(), INT_MAX - after_commands) + after_commands;
}

ControlButtonImplMenu5Pocket::ControlButtonImplMenu5Pocket(ControlButtonBase& owner,
                                                           std::u16string_view tag,
                                                           Presence presence)
    : ControlButtonImplMenu(owner, tag, presence)
{
}

ControlButtonImplMenu5PocketOK::ControlButtonImplMenu5PocketOK(ControlButtonBase& owner)
    : ControlButtonImplMenu5Pocket(owner, ok_key_tag, Presence::None)
    , done_(owner)
{
}

ControlButtonImplMenuSmartphone::ControlButtonImplMenuSmartphone(ControlButtonBase& owner,
                                                                 std::u16string_view tag)
    : ControlButtonImplMenu(owner, tag, Presence::None)
{
}

void ControlButtonCloseSmartphone::on_click(const ClickEvent& /*event*/)
{
    os::get_log() << "ControlButtonCloseSmartphone WM_CLOSE sent\n";
    PostMessageW(owner().form().window(), WM_CLOSE);
}

ControlCheckBoxImplMenuSmartphone::ControlCheckBoxImplMenuSmartphone(ControlCheckBox& owner)
    : ControlButtonImplMenuSmartphone(owner)
    , check_box_(owner)
{
}

void ControlCheckBoxImplMenuSmartphone::on_checked_changed(bool /*checked*/)
{
    menu().refresh();
}

MenuEntry ControlCheckBoxImplMenuSmartphone::describe()
{
    MenuEntry entry = ControlButtonImplMenuSmartphone::describe();
    entry.checked = check_box_.is_checked();
    return entry;
}

} // namespace skinner

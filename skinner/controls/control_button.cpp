#include "skinner/controls/control_button.h"

#include "skinner/controls/control_button_impl_menu.h"
#include "skinner/controls/control_button_impl_window.h"
#include "skinner/form/device_capabilities.h"

namespace skinner {
namespace {

using ImplPointer = std::unique_ptr<ControlButtonImpl>;

ImplPointer plain(ControlButton& button, Presence presence)
{
    return std::make_unique<ControlButtonImpl>(button, presence);
}

ImplPointer create_smartphone_impl(ControlButton& button)
{
    switch (button.action()) {
    case ButtonAction::Nothing:
        if (button.mode() == ControlMode::Id && button.want_focus())
            return std::make_unique<ControlButtonImplMenuSmartphone>(button);
        return plain(button, Presence::Drawn);
    case ButtonAction::Caption:
        return std::make_unique<ControlButtonImplCaptionSmartphone>(button);
    case ButtonAction::Close:
        return std::make_unique<ControlButtonCloseSmartphone>(button);
    case ButtonAction::Ok:
    case ButtonAction::Yes:
        return std::make_unique<ControlButtonImplMenuSmartphone>(button, ok_key_tag);
    case ButtonAction::Cancel:
        return std::make_unique<ControlButtonImplMenuSmartphone>(button, menu_key_tag);
    case ButtonAction::NoMenu:
        return plain(button, Presence::Focusable);
    default:
        // The rest belong to a window's frame, which the device does not have.
        return plain(button, Presence::None);
    }
}

ImplPointer create_pocket_impl(ControlButton& button)
{
    switch (button.action()) {
    case ButtonAction::Caption:
        return std::make_unique<ControlButtonImplCaptionPocket>(button);
    case ButtonAction::Close:
        return std::make_unique<ControlButtonImplClosePocket>(button);
    case ButtonAction::Ok:
        if (has_soft_keys())
            return std::make_unique<ControlButtonImplMenu5PocketOK>(button);
        return std::make_unique<ControlButtonImplOKPocket>(button);
    case ButtonAction::Cancel:
        if (has_soft_keys())
            return std::make_unique<ControlButtonImplMenu5Pocket>(button, menu_key_tag);
        return plain(button, Presence::Focusable);
    case ButtonAction::Yes:
        if (has_soft_keys())
            return std::make_unique<ControlButtonImplMenu5Pocket>(button, ok_key_tag);
        return plain(button, Presence::Focusable);
    case ButtonAction::Nothing:
    case ButtonAction::Minimize:
    case ButtonAction::Maximize:
    case ButtonAction::NoMenu:
        return plain(button, Presence::Focusable);
    default:
        // The borders, the corners and the system menu of a window's frame.
        return plain(button, Presence::None);
    }
}

} // namespace

ControlButton::ControlButton(Container& container, std::u16string_view name, ControlMode mode)
    : ControlButtonBase(container, name, mode)
{
    renew_impl();
}

void ControlButton::refresh_skin()
{
    ControlButtonBase::refresh_skin();
    renew_impl();
}

std::unique_ptr<ControlButtonImpl> ControlButton::create_impl()
{
    return is_smartphone() ? create_smartphone_impl(*this) : create_pocket_impl(*this);
}

} // namespace skinner

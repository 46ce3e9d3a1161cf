#include "skinner/controls/control_check_box.h"

#include "skinner/controls/control_button_impl_menu.h"
#include "skinner/form/device_capabilities.h"

namespace skinner {

ControlCheckBox::ControlCheckBox(Container& container, std::u16string_view name, ControlMode mode)
    : ControlButtonBase(container, name, mode)
{
    read_properties();
    renew_impl();
}

void ControlCheckBox::refresh_skin()
{
    ControlButtonBase::refresh_skin();
    read_properties();
    renew_impl();

    // The button has just gone back to "Text", whatever the state.
    show_state_text();
}

void ControlCheckBox::read_properties()
{
    checked_ = get_flag(u"Checked", checked_);
    checked_looks_ = read_state_looks(*this, u"Checked");
    unchecked_text_ = get_string(u"Text", unchecked_text_);
    checked_text_ = get_string(u"CheckedText", unchecked_text_);
}

std::unique_ptr<ControlButtonImpl> ControlCheckBox::create_impl()
{
    if (!is_smartphone() || action() == ButtonAction::NoMenu)
        return std::make_unique<ControlButtonImpl>(*this, Presence::Focusable);
    if (mode() == ControlMode::Id && want_focus())
        return std::make_unique<ControlCheckBoxImplMenuSmartphone>(*this);
    return std::make_unique<ControlButtonImpl>(*this, Presence::Drawn);
}

void ControlCheckBox::set_checked(bool checked)
{
    if (checked == checked_)
        return;

    checked_ = checked;
    impl().on_checked_changed(checked);
    show_state_text();
    invalidate();
}

void ControlCheckBox::set_text(std::u16string_view text)
{
    unchecked_text_ = text;
    checked_text_ = unchecked_text_;
    show_state_text();
}

void ControlCheckBox::set_state_text(std::u16string_view text, bool for_checked)
{
    (for_checked ? checked_text_ : unchecked_text_) = text;
    show_state_text();
}

void ControlCheckBox::show_state_text()
{
    ControlButtonBase::set_text(checked_ ? checked_text_ : unchecked_text_);
}

const StateLooks& ControlCheckBox::looks() const
{
    return checked_ ? checked_looks_ : ControlButtonBase::looks();
}

void ControlCheckBox::click(const ClickEvent& event)
{
    set_checked(!checked_);
    ControlButtonBase::click(event);
}

} // namespace skinner

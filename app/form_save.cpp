/*
 * Asks for a name in a modal form: execute() waits in do_modal() and then returns accepted_name_,
 * which only the OK button fills.
 */
#include "app/form_save.h"

FormSave::FormSave(Form& owner, skinner::Properties& properties, std::u16string_view message,
                   std::u16string_view proposed_name)
    : FormDialog(owner, properties, u"FormSave")
{
    message_.set_text(message);
    name_edit_.set_text(proposed_name);
    // The whole proposal is selected, so typing replaces it.
    name_edit_.set_selection(0, static_cast<int>(proposed_name.size()));
    name_edit_.request_focus();
}

std::u16string FormSave::execute()
{
    do_modal();
    return accepted_name_;
}

void FormSave::on_click(skinner::Control& sender, const skinner::ClickEvent& /*event*/)
{
    if (&sender == &ok_button_) {
        // Stored as typed; an emptied field gives the caller the same result as a cancel.
        accepted_name_ = name_edit_.text();
        close();
    } else if (&sender == &cancel_button_) {
        close();
    }
}

bool FormSave::on_key_down(skinner::KeyCode key)
{
    if (key != skinner::KeyCode::Enter || !name_edit_.has_focus())
        return FormDialog::on_key_down(key);
    ok_button_.perform_click();
    return true;
}

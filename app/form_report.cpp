/*
 * Puts the message into its frame, then lets the button close the form and Up and Down scroll the
 * text.
 */
#include "app/form_report.h"

FormReport::FormReport(Form& owner, skinner::Properties& properties, std::u16string_view message)
    : FormDialog(owner, properties, u"FormReport")
{
    message_.set_text(message);
}

void FormReport::on_click(skinner::Control& sender, const skinner::ClickEvent& /*event*/)
{
    if (&sender == &ok_button_)
        close();
}

bool FormReport::on_key_down(skinner::KeyCode key)
{
    // When scroll_lines() returns false, the key falls through to FormDialog.
    if (key == skinner::KeyCode::Up && message_.scroll_lines(-1))
        return true;
    if (key == skinner::KeyCode::Down && message_.scroll_lines(1))
        return true;
    return FormDialog::on_key_down(key);
}

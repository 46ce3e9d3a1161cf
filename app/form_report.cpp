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

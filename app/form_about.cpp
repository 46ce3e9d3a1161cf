#include "app/form_about.h"

namespace dialogs {

FormAbout::FormAbout(Form& owner, skinner::Properties& properties, std::u16string_view form_name,
                     std::u16string_view product)
    : FormDialog(owner, properties, form_name)
    , controls_(*this, product)
{
}

void FormAbout::on_click(skinner::Control& sender, const skinner::ClickEvent& /*event*/)
{
    if (sender.id() == u"btnOk")
        close();
    else
        controls_.on_click(sender);
}

} // namespace dialogs

#include "app/form_about.h"

#include "skinner/form/device_capabilities.h"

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

void FormAbout::on_command(std::u16string_view name)
{
    // The main form loads only its own skin again when the screen is turned.
    if (name == skinner::screen_resolution_command)
        properties().load_skin(properties().skin_path(), skinner::screen_size());
}

} // namespace dialogs

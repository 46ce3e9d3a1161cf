#pragma once

#include "app/about_controls.h"
#include "app/form_dialog.h"

#include <string_view>

namespace dialogs {

// Says what the program is. It has a skin of its own, which may give it an automatic "btnOk".
class FormAbout final : public FormDialog {
public:
    FormAbout(Form& owner, skinner::Properties& properties, std::u16string_view form_name,
              std::u16string_view product);

    void on_click(skinner::Control& sender, const skinner::ClickEvent& event) override;
    void on_command(std::u16string_view name) override;

private:
    AboutControls controls_;
};

} // namespace dialogs

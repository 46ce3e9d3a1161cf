#pragma once

#include "app/form_dialog.h"
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_edit.h"
#include "skinner/controls/control_frame.h"

#include <string>
#include <string_view>

// Asks for the ring tone's name.
class FormSave final : public FormDialog {
public:
    FormSave(Form& owner, skinner::Properties& properties, std::u16string_view message,
             std::u16string_view proposed_name);

    // Runs the form and gives the name that the user accepted; empty when there is none.
    std::u16string execute();

    void on_click(skinner::Control& sender, const skinner::ClickEvent& event) override;
    bool on_key_down(skinner::KeyCode key) override;

private:
    skinner::ControlButton ok_button_{*this, u"btnOk"};
    skinner::ControlButton cancel_button_{*this, u"btnCancel"};
    skinner::ControlFrame message_{*this, u"frmReport"};
    skinner::ControlEdit name_edit_{*this, u"edtName"};
    std::u16string accepted_name_;
};

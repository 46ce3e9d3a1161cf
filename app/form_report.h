#pragma once

#include "app/form_dialog.h"
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_frame.h"

#include <string_view>

// Shows a message until the user has acknowledged it. Up and Down scroll a message that is longer
// than its frame, so that the focus stays on the button that closes it.
class FormReport final : public FormDialog {
public:
    FormReport(Form& owner, skinner::Properties& properties, std::u16string_view message);

    void on_click(skinner::Control& sender, const skinner::ClickEvent& event) override;
    bool on_key_down(skinner::KeyCode key) override;

private:
    skinner::ControlButton ok_button_{*this, u"btnOk"};
    skinner::ControlFrame message_{*this, u"frmReport"};
};

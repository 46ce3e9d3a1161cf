#pragma once

#include "skinner/controls/control_button.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/control_picture.h"
#include "skinner/form/form.h"

#include <string>
#include <string_view>

namespace dialogs {

// What an about form shows: the product, a link to its maker, and the logo of the portal that this
// copy came from, if "portal.txt" names one.
class AboutControls {
public:
    AboutControls(skinner::Form& form, std::u16string_view product);

    // Opens the address behind a link. Other senders are ignored.
    void on_click(const skinner::Control& sender) const;

private:
    skinner::Picture portal_picture(std::u16string_view key_suffix) const;
    void show_logo();

    const skinner::Properties& properties_;
    skinner::ControlFrame product_;
    skinner::ControlPicture logo_;
    skinner::ControlButton logo_button_;
    skinner::ControlButton maker_button_;
    std::u16string portal_;
};

} // namespace dialogs

#pragma once

#include "skinner/form/form.h"
#include "skinner/menu/control_menu_main.h"

#include <string_view>

// A form that runs over another, with a menu bar of its own. Back closes it, and closing a dialog
// never accepts anything.
class FormDialog : public skinner::Form {
public:
    FormDialog(Form& owner, skinner::Properties& properties, std::u16string_view form_name)
        : Form(&owner, properties, form_name)
    {
    }

    bool on_key_down(skinner::KeyCode key) override
    {
        if (Form::on_key_down(key))
            return true;
        if (key != skinner::KeyCode::Escape)
            return false;
        close();
        return true;
    }

private:
    skinner::ControlMenuMain menu_main_{*this, u"MenuMain"};
};

/*
 * Registers itself as its form's main menu for as long as it lives, and declines the focus.
 */
#include "skinner/menu/control_menu_main.h"

#include "skinner/form/form.h"

namespace skinner {

ControlMenuMain::ControlMenuMain(Container& container, std::u16string_view name, ControlMode mode)
    : Control(container, name, mode)
{
    set_want_focus(false);
    form().register_menu_main(*this);
}

ControlMenuMain::~ControlMenuMain()
{
    form().unregister_menu_main(*this);
}

} // namespace skinner

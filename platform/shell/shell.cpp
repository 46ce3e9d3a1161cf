/*
 * Starts the shell by storing its title bar and the menu bar's claim on keys in the session, and
 * describes it by passing one ShellView through its pieces in turn.
 */
#include "platform/shell/shell.h"

#include "platform/host.h"
#include "platform/windowing/session.h"

namespace platform {

void start_shell(const Host& host)
{
    session().title_bar = create_title_bar();
    session().key_claimant = menu_bar_claiming;
    create_blank_menu_bar();
    register_edit_box_class();
    set_alerts_attended(host.is_attended());
}

void stop_shell()
{
    set_alerts_attended(false);
    reset_input_panel();
}

ShellView shell_view()
{
    ShellView view;
    describe_title_bar(view);
    describe_menu_bar(view);
    describe_popup_menu(view);
    describe_message_box(view);
    return view;
}

} // namespace platform

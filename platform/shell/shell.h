#pragma once

// Switches the shell on and off, and joins its pieces to each other.

#include "platform/shell/shell_view.h"
#include "platform/windowing/types.h"

namespace platform {

class Host;

void start_shell(const Host& host);
void stop_shell();

// Each piece's share in the two above.
HWND create_title_bar();
void create_blank_menu_bar();
void register_edit_box_class();
void reset_input_panel();
void set_alerts_attended(bool attended);

// The active window's menu bar, if this is a soft key or a Back key that it has taken over.
HWND menu_bar_claiming(int key);

// Each piece's share in shell_view.
void describe_title_bar(ShellView& view);
void describe_menu_bar(ShellView& view);
void describe_popup_menu(ShellView& view);
void describe_message_box(ShellView& view);

} // namespace platform

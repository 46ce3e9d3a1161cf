#pragma once

// The four steps of the work, of which the main form shows one at a time. A panel only holds its
// controls: all their events go up to the form.

#include "app/commands.h"
#include "app/control_files.h"
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_check_box.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/control_panel.h"
#include "skinner/menu/menu_main_button.h"

#include <string_view>

// What a soft key shows when the language has no text for its command.
inline constexpr std::u16string_view untranslated_caption = u":)";

// A tool bar has a button for each key, in this order. Keys of one order would keep the order in
// which they joined the menu, which is not the same when the form is made and when a panel is
// shown again. The step's own command leads, as it does under the left soft key.
inline constexpr int step_key_order = 0;
inline constexpr int menu_key_order = 1;

// Choosing an audio file.
struct PanelFile final : skinner::ControlPanel {
    using ControlPanel::ControlPanel;

    skinner::MenuMainSubMenu menu_key{inner(), commands::menu, untranslated_caption, menu_key_order,
                                      skinner::menu_key_tag};
    skinner::MenuMainButton select_key{inner(), commands::select, untranslated_caption,
                                       step_key_order, skinner::ok_key_tag};
    skinner::ControlFrame folder_name{inner(), u"frmFolder"};
    ControlFiles files{inner(), u"lstFiles"};
};

// A step after the first: the right soft key cancels and the left one goes on.
struct PanelStep : skinner::ControlPanel {
    PanelStep(skinner::Container& container, std::u16string_view id, std::u16string_view command)
        : ControlPanel(container, id)
        , cancel_key(inner(), commands::cancel, untranslated_caption, menu_key_order,
                     skinner::menu_key_tag)
        , next_key(inner(), command, untranslated_caption, step_key_order, skinner::ok_key_tag)
    {
    }

    skinner::MenuMainButton cancel_key;
    skinner::MenuMainButton next_key;
};

// The file plays, and the user marks where the ring tone starts.
struct PanelStart final : PanelStep {
    PanelStart(skinner::Container& container, std::u16string_view id)
        : PanelStep(container, id, commands::start)
    {
    }

    skinner::ControlButton start_button{inner(), u"btnStart"};
};

// It plays on, and the user marks the end.
struct PanelFinish final : PanelStep {
    PanelFinish(skinner::Container& container, std::u16string_view id)
        : PanelStep(container, id, commands::finish)
    {
    }

    skinner::ControlButton finish_button{inner(), u"btnFinish"};
};

// Listening to the cut, and saving or assigning it.
struct PanelSave final : PanelStep {
    PanelSave(skinner::Container& container, std::u16string_view id)
        : PanelStep(container, id, commands::assign)
    {
    }

    skinner::ControlCheckBox play_box{inner(), u"chkPlay"};
    skinner::ControlButton reedit_button{inner(), u"btnReedit"};
    skinner::ControlButton save_button{inner(), u"btnSave"};
    skinner::ControlButton assign_button{inner(), u"btnAssign"};
    skinner::ControlButton exit_button{inner(), u"btnExit"};
};

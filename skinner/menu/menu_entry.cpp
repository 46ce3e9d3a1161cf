/*
 * Builds menu entries and sets their target controls, for one entry or down a whole tree.
 */
#include "skinner/menu/menu_entry.h"

#include "skinner/form/control.h"

namespace skinner {

MenuEntry::MenuEntry(std::u16string_view command, std::u16string_view caption)
    : command(command)
    , caption(caption)
{
}

void MenuEntry::set_control(Control* target)
{
    control = target;
}

void MenuEntry::set_control_recursive(Control* target)
{
    // A control that has been destroyed reads as null here, so its entry gets the new target.
    if (!control)
        control = target;
    // Children receive the same target even below an entry that keeps its own control.
    for (MenuEntry& child : children)
        child.set_control_recursive(target);
}

void MenuEntry::mark_last_separator()
{
    if (!children.empty())
        children.back().separator_after = true;
}

} // namespace skinner

/*
 * Copies a tree of entries into native menus, depth first, and delivers the chosen command to its
 * control. append_menu_entries() and append_menu_entry() call each other for nested sub-menus and
 * share one list of commands, so ids stay unique through the whole tree.
 */
#include "skinner/menu/popup_menu.h"

#include "skinner/form/form.h"

namespace skinner {
namespace {

void append_menu_entry(const MenuEntry& entry, HMENU menu, std::vector<MenuCommand>& commands)
{
    const unsigned flags = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
    const std::u16string text =
        entry.shortcut.empty() ? entry.caption : entry.caption + u'\t' + entry.shortcut;

    // Only leaves take an id. With one blank command in place, Open, Recent (A, B) and Exit give
    // Open 1, A 2, B 3 and Exit 4.
    if (entry.children.empty()) {
        AppendMenuW(menu, flags, commands.size(), text);
        commands.push_back({entry.command, entry.control});
    } else {
        const HMENU sub_menu = CreatePopupMenu();
        append_menu_entries(entry, sub_menu, commands);
        // A successful append hands the sub-menu to its parent, which destroys it; after a failure
        // it is still ours to destroy.
        if (!AppendMenuW(menu, flags | MF_POPUP, platform::to_param(sub_menu), text))
            DestroyMenu(sub_menu);
    }
}

unsigned alignment_flags(HAlignment horizontal, VAlignment vertical)
{
    // Both arrays are indexed by enumerator, so their order has to follow that of the enums.
    constexpr unsigned horizontal_flags[] = {TPM_LEFTALIGN, TPM_CENTERALIGN, TPM_RIGHTALIGN};
    constexpr unsigned vertical_flags[] = {TPM_TOPALIGN, TPM_VCENTERALIGN, TPM_BOTTOMALIGN};
    return horizontal_flags[static_cast<int>(horizontal)] |
           vertical_flags[static_cast<int>(vertical)];
}

} // namespace

void send_command(MenuCommand command)
{
    if (command.control)
        command.control->on_command(command.name);
}

void append_menu_entries(const MenuEntry& entry, HMENU menu, std::vector<MenuCommand>& commands)
{
    for (const MenuEntry& child : entry.children) {
        append_menu_entry(child, menu, commands);
        if (child.separator_after && &child != &entry.children.back())
            AppendMenuW(menu, MF_SEPARATOR, 0);
    }
}

MenuCommand track_popup_menu(const Form& form, const MenuEntry& entry, Point point,
                             HAlignment horizontal, VAlignment vertical)
{
    // The id 0 stands for no choice.
    std::vector<MenuCommand> commands(1);
    const HMENU menu = CreatePopupMenu();
    append_menu_entries(entry, menu, commands);

    const HWND window = form.window();
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a WM_COMMAND.
    const UINT id = TrackPopupMenuEx(menu, alignment_flags(horizontal, vertical) | TPM_RETURNCMD,
                                     ClientToScreen(window, {point.x, point.y}), window);
    DestroyMenu(menu);
    return commands[id];
}

} // namespace skinner

/*
 * Builds soft-key and tool bars from templates and finds the bar that belongs to the foreground
 * window. That one lookup serves both the routing of keys and the description of the screen, so
 * the two agree on which bar is active. The templates lie in one list that ends with the system's
 * soft keys, before and after a program hands over its own.
 */
#include "platform/shell/menu_bar.h"

#include "platform/host.h"
#include "platform/shell/button_bar.h"
#include "platform/shell/menu.h"
#include "platform/shell/shell.h"
#include "platform/windowing/input.h"
#include "platform/windowing/session.h"

#include <vector>

namespace platform {

namespace {

constexpr MenuBarTemplate system_soft_keys = {IDR_SYSTEM_SOFT_KEYS,
                                              IDR_SYSTEM_SOFT_KEYS,
                                              true,
                                              {{{IDM_SYSTEM_LEFT_KEY}, {IDM_SYSTEM_RIGHT_KEY}}}};

// Like the executable they come from, they stay from one start of the device to the next.
std::vector<MenuBarTemplate>& templates()
{
    static std::vector<MenuBarTemplate> all = {system_soft_keys};
    return all;
}

std::vector<TBBUTTON> buttons_of(const MenuBarTemplate& bar)
{
    std::vector<TBBUTTON> buttons;
    for (const BarButtonTemplate& source : bar.buttons) {
        // An unused slot adds no button, so the default template of the blank bar gives an empty
        // one.
        if (source.command == 0)
            continue;
        TBBUTTON button = {source.command, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE};
        button.iString = source.caption;
        if (source.item_command != 0) {
            button.fsStyle |= TBSTYLE_DROPDOWN;
            // Each bar gets a menu of its own, even when two are built from the same template,
            // because a bar owns the menus of its buttons.
            button.dwData = CreatePopupMenu();
            AppendMenuW(button.dwData, MF_STRING, source.item_command, source.item_caption);
        }
        buttons.push_back(button);
    }
    return buttons;
}

HWND create_bar(HWND owner, const MenuBarTemplate& bar)
{
    using enum ButtonBar::Layout;
    const HWND window = create_shell_window(u"menu_bar", owner);
    find_window(window)->follows_owner = owner != nullptr;
    attach_widget<ButtonBar>(window, bar.has_soft_keys ? SoftKeys : ToolBar, buttons_of(bar));
    return window;
}

// Looks through all dependents of the foreground window without stopping at the first match: where
// several bars are visible, the last in the tree's order counts. Null when there is none.
std::shared_ptr<ButtonBar> active_bar()
{
    std::shared_ptr<ButtonBar> found;
    for (HWND window : window_tree().dependents_of(GetForegroundWindow())) {
        if (const auto bar = widget_of<ButtonBar>(window); bar && IsWindowVisible(window))
            found = bar;
    }
    return found;
}

} // namespace

void use_menu_bar_templates(std::span<const MenuBarTemplate> program_templates)
{
    // This drops the system's template along with the old ones, so it has to be added again.
    templates().assign(program_templates.begin(), program_templates.end());
    templates().push_back(system_soft_keys);
}

void create_blank_menu_bar()
{
    create_bar(nullptr, {});
}

HWND menu_bar_claiming(int key)
{
    // While the foreground window is disabled its bar claims no key, although it is still
    // described as the active one.
    const std::shared_ptr<ButtonBar> bar = active_bar();
    return bar && bar->claims(key) && IsWindowEnabled(GetForegroundWindow()) ? bar->window()
                                                                             : nullptr;
}

void describe_menu_bar(ShellView& view)
{
    if (const std::shared_ptr<ButtonBar> bar = active_bar())
        view.bar_buttons = bar->describe();
}

} // namespace platform

bool SHCreateMenuBar(SHMENUBARINFO& info)
{
    // Cleared first because it also decides the answer: it stays null when no template covers the
    // id or the parent is not a window.
    info.hwndMB = nullptr;
    for (const platform::MenuBarTemplate& bar : platform::templates()) {
        const bool is_asked_for = info.nToolBarId >= bar.first_id && info.nToolBarId <= bar.last_id;
        if (is_asked_for && IsWindow(info.hwndParent))
            info.hwndMB = platform::create_bar(info.hwndParent, bar);
    }
    return info.hwndMB != nullptr;
}

void SHSendBackToFocusWindow(UINT message, WPARAM, LPARAM lparam)
{
    // The hotkey arrives once for down and once for up. Only the down is passed on, so one press
    // deletes one character.
    if (message == WM_HOTKEY && !(LOWORD(lparam) & MOD_KEYUP))
        SendMessageW(GetFocus(), WM_CHAR, VK_BACK);
}

void SHNavigateBack()
{
    if (platform::Host* host = platform::session().host)
        host->go_to_back();
}

/*
 * Runs a Smartphone's two soft keys and its Back key. The bar holds only captions: each press
 * composes the key's entry again, then either sends its command or tracks a popup and sends the
 * choice. Back arrives as a hotkey, goes to a focused edit box or else to the form as key events,
 * and may end in leaving the program.
 */
#include "skinner/menu/menu_manager_impl_smartphone.h"

#include "base/log.h"
#include "base/path.h"
#include "platform/windowing/input.h"
#include "platform/windowing/messages.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/form/form.h"
#include "skinner/menu/popup_menu.h"

#include <utility>

namespace skinner {
namespace {

bool is_edit_box(HWND window)
{
    // Window class names ignore case, so the name is lowered before it is compared.
    const std::u16string class_name = os::to_lower(GetClassNameW(window));
    return class_name == u"edit" || class_name == u"capedit";
}

} // namespace

MenuManagerImplSmartphone::MenuManagerImplSmartphone(Form& form)
    : MenuManagerImpl(form)
{
}

void MenuManagerImplSmartphone::build()
{
    if (!create_bar(IDR_SYSTEM_SOFT_KEYS))
        return;

    set_soft_key(IDM_SYSTEM_LEFT_KEY, u"", TBSTATE_INDETERMINATE);
    set_soft_key(IDM_SYSTEM_RIGHT_KEY, u"", TBSTATE_INDETERMINATE);

    // Makes the shell report Back as WM_HOTKEY instead of acting on it, which on_hotkey() depends
    // on. The flags go in twice, as the mask and as the values.
    constexpr int as_hotkey = SHMBOF_NODEFAULT | SHMBOF_NOTIFY;
    SendMessageW(bar(), SHCMBM_OVERRIDEKEY, VK_TBACK, MAKELPARAM(as_hotkey, as_hotkey));
}

void MenuManagerImplSmartphone::fill_bar()
{
    MenuEntry left(u"#FakeIdSoft1#", u"");
    MenuEntry right(u"#FakeIdSoft2#", u"");
    form().menu().build_ok_soft_key(left);
    form().menu().build_menu_soft_key(right);
    set_soft_key(IDM_SYSTEM_LEFT_KEY, left.caption, TBSTATE_ENABLED);
    set_soft_key(IDM_SYSTEM_RIGHT_KEY, right.caption, TBSTATE_ENABLED);
}

void MenuManagerImplSmartphone::on_command(WPARAM command_id)
{
    MenuEntry key(u"#FakeId#", u"");
    const bool is_left = command_id == IDM_SYSTEM_LEFT_KEY;
    if (is_left)
        form().menu().build_ok_soft_key(key);
    else if (command_id == IDM_SYSTEM_RIGHT_KEY)
        form().menu().build_menu_soft_key(key);

    if (key.children.empty()) {
        // fill_bar() shows both keys as enabled whatever their entries say, so a disabled entry is
        // stopped here.
        if (key.enabled)
            send_command({key.command, key.control});
        return;
    }

    // The popup hangs by its bottom corner from the lower edge of the work area. With an area of
    // 176 by 180, the right key's menu ends at (176, 181) and grows up and to the left.
    const Point area = work_area().size;
    const MenuCommand chosen =
        track_popup_menu(form(), key, {is_left ? 0 : area.x, area.y + 1},
                         is_left ? HAlignment::Left : HAlignment::Right, VAlignment::Bottom);
    if (!chosen.name.empty())
        send_command(chosen);
}

void MenuManagerImplSmartphone::on_hotkey(WPARAM wparam, LPARAM lparam)
{
    if (HIWORD(lparam) != VK_TBACK)
        return;

    if (is_edit_box(GetFocus()))
        SHSendBackToFocusWindow(WM_HOTKEY, wparam, lparam);
    else if ((lparam & MOD_KEYUP) != 0)
        on_back_up();
    else
        on_back_down();
}

// Back is both Escape and Backspace. A handler of either may destroy the form, and this with it.
void MenuManagerImplSmartphone::on_back_down()
{
    const WeakRef target = &form();
    const bool escape_taken = target->on_key_down(KeyCode::Escape);
    const bool backspace_taken = target && target->on_key_down(KeyCode::Backspace);
    // The target is tested first, because once the form has gone back_armed_ may have gone too. A
    // form with an owner never arms the key.
    if (target && !escape_taken && !backspace_taken && !target->owner()) {
        os::get_log() << "want_to_go_back = true\n";
        back_armed_ = true;
    }
}

void MenuManagerImplSmartphone::on_back_up()
{
    // Taken into a local before the handlers run, since they may destroy this object.
    const bool leaves = std::exchange(back_armed_, false);
    const WeakRef target = &form();
    target->on_key_up(KeyCode::Escape);
    if (target)
        target->on_key_up(KeyCode::Backspace);
    if (leaves) {
        os::get_log() << "SHNavigateBack\n";
        SHNavigateBack();
    }
}

} // namespace skinner

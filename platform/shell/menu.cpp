/*
 * Keeps popup menus as lists of items in a map keyed by handle. A handle is a mere key: one that
 * is not in the map makes a call answer false or an empty list. An item that opens a sub-menu
 * holds that menu's handle, and removing the item or its menu destroys the sub-menu too, down
 * through the levels.
 */
#include "platform/shell/menu.h"

#include "platform/shell/menu_items.h"

#include <map>

using platform::MenuItem;

namespace {

std::map<HMENU, std::vector<MenuItem>> menus;

std::u16string without_mnemonics(std::u16string_view text)
{
    std::u16string shown;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Skips an ampersand and takes the character after it as it stands: "&Open" gives "Open",
        // "A&&B" gives "A&B", and a lone one at the end gives nothing.
        if (text[index] != u'&' || ++index < text.size())
            shown += text[index];
    }
    return shown;
}

} // namespace

std::vector<MenuItem> platform::items_of(HMENU menu)
{
    const auto found = menus.find(menu);
    return found == menus.end() ? std::vector<MenuItem>() : found->second;
}

HMENU CreatePopupMenu()
{
    // Only counts up, so the handle of a destroyed menu is not given to a new one.
    static std::uintptr_t last_handle = 0;
    return menus.try_emplace(platform::from_param<HMENU>(++last_handle)).first->first;
}

bool DestroyMenu(HMENU menu)
{
    // Out of the map before its sub-menus are destroyed, so the recursion ends even if a menu was
    // appended to itself.
    const auto removed = menus.extract(menu);
    if (!removed)
        return false;
    for (const MenuItem& item : removed.mapped())
        DestroyMenu(item.sub_menu);
    return true;
}

bool AppendMenuW(HMENU menu, unsigned flags, WPARAM item, std::u16string_view text)
{
    const auto found = menus.find(menu);
    if (found == menus.end())
        return false;

    MenuItem& added = found->second.emplace_back();
    if (flags & MF_POPUP)
        added.sub_menu = platform::from_param<HMENU>(item);
    else
        added.command = static_cast<UINT>(item);

    const std::size_t tab = text.find(u'\t');
    added.caption = without_mnemonics(text.substr(0, tab));
    if (tab != std::u16string_view::npos)
        added.shortcut = text.substr(tab + 1);
    added.enabled = !(flags & MF_GRAYED);
    added.checked = (flags & MF_CHECKED) != 0;
    added.separator = (flags & MF_SEPARATOR) != 0;
    return true;
}

bool DeleteMenu(HMENU menu, int position)
{
    const auto found = menus.find(menu);
    if (found == menus.end() || position < 0 || position >= std::ssize(found->second))
        return false;

    // Read before the erase, which destroys the item. For a plain item it is null, which is no key
    // of the map, so DestroyMenu does nothing.
    const HMENU sub_menu = found->second[position].sub_menu;
    found->second.erase(found->second.begin() + position);
    DestroyMenu(sub_menu);
    return true;
}

/*
 * Builds a form's menu afresh from its registered sources, which are kept as plain pointers sorted
 * by order, so a source has to be removed before it dies. Adding or removing one only asks the
 * form for a refresh. The bar later calls a soft-key builder or fill_entry(), which walks the
 * sources, lets controls supply the children of sub-menus, and gathers the result in one entry.
 */
#include "skinner/menu/menu_manager.h"

#include "skinner/form/form.h"

#include <algorithm>
#include <utility>

namespace skinner {

MenuManager::MenuManager(Form& owner)
    : owner_(owner)
{
}

void MenuManager::add_item(Item& item)
{
    items_.push_back(&item);
    // The sort has to be stable for equal orders to stay as added: with 1, 5, 9 listed, a new 5
    // lands between the old 5 and the 9.
    std::ranges::stable_sort(items_, {}, &Item::order);
    refresh();
}

void MenuManager::remove_item(Item& item)
{
    std::erase(items_, &item);
    refresh();
}

void MenuManager::refresh()
{
    owner_.refresh_menu();
}

// The handler that supplies a sub-menu may add and remove sources. One that is no longer listed may
// be dead.
template <class Action>
void MenuManager::for_each_item(Action action)
{
    for (Item* item : std::vector(items_)) {
        if (std::ranges::find(items_, item) != items_.end())
            action(*item);
    }
}

void MenuManager::fill_entry(MenuEntry& entry)
{
    for_each_item([&](Item& item) {
        const MenuEntry source = item.describe();
        if (source.command == entry.command && source.control) {
            source.control->on_build_menu(entry);
            entry.set_control_recursive(source.control.get());
        }
    });
}

void MenuManager::append_item(Item& item, MenuEntry& target, SubMenu sub_menu)
{
    MenuEntry entry = item.describe();
    if (!item.is_sub_menu()) {
        target.children.push_back(std::move(entry));
        return;
    }

    // Kept apart from the entry, which may be moved away below before the control is needed again.
    const WeakRef<Control> control = entry.control;
    if (control)
        control->on_build_menu(entry);

    if (sub_menu == SubMenu::Whole) {
        target.children.push_back(std::move(entry));
    } else {
        target.children.insert(target.children.end(), entry.children.begin(), entry.children.end());
        // Of several flattened sub-menus, the first with a caption names the key.
        if (target.caption.empty())
            target.caption = entry.caption;
    }

    // Spares the application from naming a control in each of its entries.
    target.set_control_recursive(control.get());
}

void MenuManager::build_ok_soft_key(MenuEntry& key)
{
    for_each_item([&](Item& item) {
        if (item.tag() == ok_key_tag)
            append_item(item, key, SubMenu::Flattened);
    });
    finish_soft_key(key, u"menuSoftButtonOk", u"Action");
}

void MenuManager::build_menu_soft_key(MenuEntry& key)
{
    for_each_item([&](Item& item) {
        if (item.tag() != ok_key_tag && item.tag() != menu_key_tag && item.tag() != tab_group_tag)
            append_item(item, key, SubMenu::Whole);
    });
    for_each_item([&](Item& item) {
        if (item.tag() == menu_key_tag)
            append_item(item, key, SubMenu::Flattened);
    });
    for_each_item([&](Item& item) {
        if (item.tag() == tab_group_tag) {
            key.mark_last_separator();
            append_item(item, key, SubMenu::Flattened);
            key.mark_last_separator();
        }
    });
    finish_soft_key(key, u"menuSoftButtonMenu", u"Menu");
}

void MenuManager::finish_soft_key(MenuEntry& key, std::u16string_view caption_key,
                                  std::u16string_view default_caption) const
{
    // A lone Open turns the key into Open itself, command and all, so no popup is needed. Open and
    // Save remain children, under a translated caption if no sub-menu gave one.
    if (key.children.size() == 1) {
        // The assignment destroys the key's children, so the child is taken out first.
        MenuEntry only_child = std::move(key.children.front());
        key = std::move(only_child);
    } else if (!key.children.empty() && key.caption.empty()) {
        key.caption = owner_.properties().translate_or(caption_key, default_caption);
    }
}

} // namespace skinner

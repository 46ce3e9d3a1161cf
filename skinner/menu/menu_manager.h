#pragma once

#include "base/nocopy.h"
#include "skinner/menu/menu_entry.h"

#include <string_view>
#include <vector>

namespace skinner {

class Form;

// The tags that say where a menu item goes. An item with any other tag is listed under the right
// soft key, ahead of these.
inline constexpr std::u16string_view ok_key_tag = u"#smartphone_ok#";     // the left soft key
inline constexpr std::u16string_view menu_key_tag = u"#smartphone_menu#"; // the right soft key
inline constexpr std::u16string_view tab_group_tag = u"#smartphone_tab#"; // last, set apart

// The sources of a form's menu. Menus are not stored: whenever one is to be shown, its sources
// describe themselves afresh.
class MenuManager : liba::Nocopy {
public:
    class Item {
    public:
        virtual ~Item() = default;

        virtual MenuEntry describe() = 0;

        // The children of a sub-menu come from Listener::on_build_menu of its entry's control.
        virtual bool is_sub_menu() const = 0;

        virtual std::u16string_view tag() const = 0;
        virtual int order() const = 0;
    };

    explicit MenuManager(Form& owner);

    // By ascending order, and then as they were added.
    const std::vector<Item*>& items() const { return items_; }
    void add_item(Item& item);
    void remove_item(Item& item);

    // Marks the menu bar for rebuilding.
    void refresh();

    // Asks the sources that have the entry's command for its children.
    void fill_entry(MenuEntry& entry);

    // A soft key with one entry is that entry, one with several is a sub-menu of them, and one with
    // none stays as it is.
    void build_ok_soft_key(MenuEntry& key);
    void build_menu_soft_key(MenuEntry& key);

private:
    // Whether a sub-menu stays one entry, or its children are listed in its place.
    enum class SubMenu { Whole, Flattened };

    static void append_item(Item& item, MenuEntry& target, SubMenu sub_menu);
    void finish_soft_key(MenuEntry& key, std::u16string_view caption_key,
                         std::u16string_view default_caption) const;

    template <class Action>
    void for_each_item(Action action);

    Form& owner_;
    std::vector<Item*> items_;
};

} // namespace skinner

#pragma once

#include "skinner/menu/menu_manager_impl.h"
#include "skinner/menu/popup_menu.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace skinner {

// A Pocket PC's menu bar: two soft keys, or on an older device a tool bar with a button for each
// source. A button's popup is composed afresh each time that it opens.
class MenuManagerImplPocket final : public MenuManagerImpl {
public:
    MenuManagerImplPocket(Form& form, bool has_soft_keys);
    ~MenuManagerImplPocket() override;

    void on_command(WPARAM command_id) override;
    void on_init_menu_popup(HMENU menu, UINT command_id) override;
    void set_visible(bool visible) override;

private:
    void build() override;
    void fill_bar() override;

    std::vector<int>& template_pool() const;
    MenuEntry compose_button(std::size_t index) const;
    void reset();
    void add_button(const MenuEntry& entry, bool opens_popup);
    void append_to_bar(const TBBUTTON& button);

    bool has_soft_keys_;
    std::optional<int> template_id_;

    // By command id: the bar's buttons, and after them the items of the latest popup.
    std::vector<MenuCommand> commands_;
    std::size_t built_count_ = 0;
};

} // namespace skinner

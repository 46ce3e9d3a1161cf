/*
 * Fills a Pocket PC's bar and turns command ids back into commands. An id is an index into
 * commands_: the first hundred places are blank, the bar's buttons follow up to built_count_, and
 * the items of the popup opened last come after them. fill_bar() rewrites the buttons,
 * on_init_menu_popup() replaces what lies behind them, and on_command() looks the id up. Each bar
 * also borrows a template id from a pool shared by all forms, and its destructor gives it back.
 */
#include "skinner/menu/menu_manager_impl_pocket.h"

#include "base/fatal_error.h"
#include "base/log.h"
#include "platform/windowing/messages.h"
#include "skinner/form/form.h"

namespace skinner {
namespace {

// The ids below are the shell's, such as IDOK.
constexpr std::size_t first_command_id = 100;

// The buttons of a soft-key template.
constexpr UINT template_left_key = 40000;
constexpr UINT template_right_key = 40001;

// The templates that no bar is using. Two bars cannot share one.
std::vector<int> tool_bar_templates = {117, 118, 119, 120, 121};
std::vector<int> soft_key_templates = {1117, 1118, 1119, 1120, 1121};

} // namespace

MenuManagerImplPocket::MenuManagerImplPocket(Form& form, bool has_soft_keys)
    : MenuManagerImpl(form)
    , has_soft_keys_(has_soft_keys)
{
}

MenuManagerImplPocket::~MenuManagerImplPocket()
{
    // A bar that was never built has taken no template and returns none.
    if (template_id_) {
        template_pool().push_back(*template_id_);
        os::get_log() << "~MenuManagerImplPocket() returning id" << *template_id_ << "\n";
    }
}

void MenuManagerImplPocket::on_command(WPARAM command_id)
{
    if (command_id >= first_command_id && command_id < commands_.size())
        send_command(commands_[command_id]);
}

void MenuManagerImplPocket::on_init_menu_popup(HMENU menu, UINT command_id)
{
    // Only the bar's own buttons have a popup to compose. With two soft keys built_count_ is 102,
    // so 100 and 101 pass and become buttons 0 and 1. Before the first fill it is 0 and nothing
    // passes.
    if (command_id < first_command_id || command_id >= built_count_)
        return;

    MenuEntry entry = compose_button(command_id - first_command_id);
    // A soft key comes with its children already gathered, while a tool bar source describes only
    // itself and its children have to be asked for.
    if (!has_soft_keys_)
        form().menu().fill_entry(entry);

    // Drops the previous popup's commands, so that the new items take their ids from built_count_
    // onwards again. The menu itself is then emptied from the front until nothing is left to
    // delete.
    commands_.resize(built_count_);
    while (DeleteMenu(menu, 0)) {
    }
    append_menu_entries(entry, menu, commands_);
}

void MenuManagerImplPocket::set_visible(bool visible)
{
    if (bar())
        os::get_log() << "MenuManagerImplPocket::set_visible=" << visible << "\n";
    MenuManagerImpl::set_visible(visible);
}

std::vector<int>& MenuManagerImplPocket::template_pool() const
{
    return has_soft_keys_ ? soft_key_templates : tool_bar_templates;
}

void MenuManagerImplPocket::build()
{
    // If creating the bar fails, the next marked update() builds again. It reuses the template
    // already held instead of draining the pool.
    if (!template_id_) {
        std::vector<int>& pool = template_pool();
        if (pool.empty())
            os::fatal_error(u"ControlMenuMainImpl",
                            u"Add more tolbar ids to the resource file! :)");
        template_id_ = pool.back();
        pool.pop_back();
    }

    os::get_log() << "MenuManagerImplPocket::build() creating " << *template_id_ << "\n";
    if (!create_bar(*template_id_))
        os::get_log() << "ERROR: SHCreateMenuBar failed\n";

    if (has_soft_keys_) {
        os::get_log() << "MenuManagerImplPocket::build() creating softbuttons\n";
        set_soft_key(template_left_key, u"", TBSTATE_INDETERMINATE);
        set_soft_key(template_right_key, u"", TBSTATE_INDETERMINATE);
    }
}

void MenuManagerImplPocket::fill_bar()
{
    if (has_soft_keys_) {
        // Composing runs the application's handlers, so it is done before the bar is touched.
        const MenuEntry keys[] = {compose_button(0), compose_button(1)};
        reset();
        for (const MenuEntry& key : keys)
            add_button(key, !key.children.empty());
    } else {
        reset();
        const std::vector<MenuManager::Item*>& items = form().menu().items();
        for (MenuManager::Item* item : items) {
            const MenuEntry entry = item->describe();
            add_button(entry, item->is_sub_menu());
            // A separator takes no place in commands_. That keeps button 100 + i matched to source
            // i, on which compose_button() relies.
            if (entry.separator_after && item != items.back())
                append_to_bar({.fsStyle = TBSTYLE_SEP});
        }
    }
    built_count_ = commands_.size();
}

MenuEntry MenuManagerImplPocket::compose_button(std::size_t index) const
{
    MenuManager& menu = form().menu();
    MenuEntry entry(u"#FakeId#", u"");
    if (has_soft_keys_ && index == 0)
        menu.build_ok_soft_key(entry);
    else if (has_soft_keys_)
        menu.build_menu_soft_key(entry);
    else if (index < menu.items().size())
        entry = menu.items()[index]->describe();
    return entry;
}

void MenuManagerImplPocket::reset()
{
    // The count is read once and the first button deleted that many times, since the rest move up
    // after each deletion.
    for (LRESULT count = SendMessageW(bar(), TB_BUTTONCOUNT); count > 0; --count)
        SendMessageW(bar(), TB_DELETEBUTTON, 0);
    commands_.assign(first_command_id, {});
    built_count_ = first_command_id;
}

void MenuManagerImplPocket::add_button(const MenuEntry& entry, bool opens_popup)
{
    os::get_log() << "wince_bug_resource_id=" << entry.image << " text=" << entry.caption
                  << " id=" << entry.command << "\n";

    // The id is the index that the push_back() below will fill, so it has to be read first: 100
    // for the first button, then 101.
    TBBUTTON button = {.idCommand = static_cast<UINT>(commands_.size()),
                       .fsState = entry.enabled ? TBSTATE_ENABLED : 0,
                       .iString = entry.caption};
    // An ampersand marks an access key in menu text; a button captioned "&Menu" shows "Menu".
    std::erase(button.iString, u'&');
    if (!button.iString.empty())
        button.fsStyle |= TBSTYLE_AUTOSIZE;
    if (opens_popup) {
        button.fsStyle |= TBSTYLE_DROPDOWN | TBSTYLE_NO_DROPDOWN_ARROW;
        // The popup starts empty, and on_init_menu_popup() fills it whenever it opens.
        button.dwData = CreatePopupMenu();
    }

    commands_.push_back({entry.command, entry.control});
    append_to_bar(button);
}

void MenuManagerImplPocket::append_to_bar(const TBBUTTON& button)
{
    SendMessageW(bar(), TB_INSERTBUTTON, SendMessageW(bar(), TB_BUTTONCOUNT),
                 platform::to_param(&button));
}

} // namespace skinner

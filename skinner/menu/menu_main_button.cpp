/*
 * Keeps one item of the form's menu in step with a control. Showing the control adds the item,
 * hiding or destroying it removes the item, and a change of enabled state or skin refreshes the
 * menu.
 */
#include "skinner/menu/menu_main_button.h"

#include "skinner/form/form.h"

namespace skinner {

MenuMainButton::MenuMainButton(Container& container, std::u16string_view id,
                               std::u16string_view caption, int z_order, std::u16string_view tag)
    : Control(container, id, ControlMode::NoSkin)
    , caption_(caption)
    , tag_(tag)
{
    // The z-order and the caption are set before add_item, because order() and describe() report
    // them to the menu.
    set_z_order(z_order);
    set_want_focus(false);
    refresh_caption();
    if (is_visible())
        form().menu().add_item(*this);
}

MenuMainButton::~MenuMainButton()
{
    // Also runs for a hidden button, whose item has been removed or was not added.
    form().menu().remove_item(*this);
}

void MenuMainButton::on_visible_changed(bool visible)
{
    if (visible)
        form().menu().add_item(*this);
    else
        form().menu().remove_item(*this);
}

void MenuMainButton::on_enabled_changed(bool /*enabled*/)
{
    form().menu().refresh();
}

void MenuMainButton::refresh_skin()
{
    refresh_caption();
    form().menu().refresh();
}

MenuEntry MenuMainButton::describe()
{
    MenuEntry entry(id(), caption_);
    entry.enabled = is_enabled();
    entry.set_control(this);
    return entry;
}

void MenuMainButton::refresh_caption()
{
    // An empty caption stays empty and is not looked up. The result replaces caption_, so the next
    // refresh passes the latest text as the fallback.
    if (!caption_.empty())
        caption_ = translate(id(), caption_);
}

} // namespace skinner

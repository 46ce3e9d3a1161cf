/*
 * Keeps one form's shell bar in step with its menu. Changes only set a mark; update() clears it,
 * has the subclass build() the bar on first need, and then fill_bar() it.
 */
#include "skinner/menu/menu_manager_impl.h"

#include "platform/windowing/messages.h"
#include "skinner/form/form.h"

#include <utility>

namespace skinner {

MenuManagerImpl::MenuManagerImpl(Form& form)
    : form_(form)
{
}

MenuManagerImpl::~MenuManagerImpl()
{
    DestroyWindow(bar_);
}

void MenuManagerImpl::update()
{
    // The mark is cleared before filling, so an invalidate() that arrives during the fill survives
    // for the next update().
    if (!std::exchange(dirty_, false))
        return;

    if (!bar_ && IsWindowVisible(form_.window()))
        build();
    if (bar_)
        fill_bar();
}

void MenuManagerImpl::set_visible(bool visible)
{
    // Updates made while the form was hidden may have dropped their mark, so showing sets it
    // again.
    if (visible)
        dirty_ = true;
    if (bar_)
        ShowWindow(bar_, visible ? SW_SHOW : SW_HIDE);
}

bool MenuManagerImpl::create_bar(int template_id)
{
    SHMENUBARINFO info = {.hwndParent = form_.window(), .nToolBarId = template_id};
    if (SHCreateMenuBar(info))
        bar_ = info.hwndMB;
    return bar_ != nullptr;
}

void MenuManagerImpl::set_soft_key(UINT command_id, std::u16string_view caption, unsigned state)
{
    const TBBUTTONINFO info = {.dwMask = TBIF_TEXT | TBIF_STATE | TBIF_COMMAND,
                               .idCommand = command_id,
                               .fsState = state,
                               .pszText = std::u16string(caption)};
    SendMessageW(bar_, TB_SETBUTTONINFO, command_id, platform::to_param(&info));
}

} // namespace skinner

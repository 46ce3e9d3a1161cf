#include "skinner/controls/control_button_impl_window.h"

#include "base/log.h"
#include "platform/shell/title_bar.h"
#include "platform/windowing/messages.h"
#include "skinner/controls/control_button_base.h"
#include "skinner/form/form.h"

namespace skinner {

ControlButtonImplCaptionPocket::ControlButtonImplCaptionPocket(ControlButtonBase& owner)
    : ControlButtonImpl(owner, Presence::None)
{
    on_text_changed(owner.text());
}

void ControlButtonImplCaptionPocket::on_text_changed(std::u16string_view text)
{
    SetWindowTextW(owner().form().window(), text);
}

ControlButtonImplCaptionSmartphone::ControlButtonImplCaptionSmartphone(ControlButtonBase& owner)
    : ControlButtonImpl(owner, Presence::None)
{
    on_text_changed(owner.text());
}

void ControlButtonImplCaptionSmartphone::on_text_changed(std::u16string_view text)
{
    constexpr WPARAM redraw_title = 4;

    const HWND window = owner().form().window();
    os::get_log() << "Setting gext of hwnd=" << platform::to_param(window) << " to {" << text
                  << "\n";
    SetWindowTextW(window, text);
    PostMessageW(FindWindowW(u"tray", u"tray"), WM_USER, redraw_title);
}

ControlButtonImplClosePocket::ControlButtonImplClosePocket(ControlButtonBase& owner)
    : ControlButtonImpl(owner, Presence::Focusable)
{
}

void ControlButtonImplClosePocket::on_click(const ClickEvent& /*event*/)
{
    os::get_log() << "ControlButtonImplClosePocket WM_CLOSE sent\n";
    PostMessageW(owner().form().window(), WM_CLOSE);
}

DoneButton::DoneButton(ControlButtonBase& button)
    : button_(button)
{
    SHDoneButton(button.form().window(), SHDB_SHOW);
    attach(button.form().window());
}

DoneButton::~DoneButton()
{
    SHDoneButton(window(), SHDB_HIDE);
}

std::optional<LRESULT> DoneButton::on_message(UINT message, WPARAM wparam, LPARAM /*lparam*/)
{
    if (message == WM_COMMAND && LOWORD(wparam) == IDOK)
        button_.perform_click();
    return std::nullopt;
}

ControlButtonImplOKPocket::ControlButtonImplOKPocket(ControlButtonBase& owner)
    : ControlButtonImpl(owner, Presence::None)
    , done_(owner)
{
}

} // namespace skinner

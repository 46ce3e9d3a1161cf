#include "skinner/form/form_impl.h"

#include "base/application.h"
#include "base/log.h"
#include "platform/clock.h"
#include "platform/shell/gesture.h"
#include "platform/windowing/input.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/system.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/form/form.h"
#include "skinner/form/message_pump.h"
#include "skinner/menu/menu_manager_impl_pocket.h"
#include "skinner/menu/menu_manager_impl_smartphone.h"

#include <cstring>
#include <string>
#include <utility>

namespace skinner {
namespace {

// Where a press ends when another window takes the pen away.
constexpr Point outside_every_control = {-1, -1};

std::unique_ptr<MenuManagerImpl> create_menu_impl(Form& form)
{
    if (is_smartphone())
        return std::make_unique<MenuManagerImplSmartphone>(form);
    return std::make_unique<MenuManagerImplPocket>(form, has_soft_keys());
}

HWND create_window(const Form* owner)
{
    // Only the first form registers the class; for the others this fails harmlessly.
    const std::u16string& class_name = os::Application::instance()->window_class_name();
    RegisterClassW({CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, DefWindowProcW, class_name});

    unsigned style = WS_VISIBLE | WS_CLIPCHILDREN;
    if (owner)
        style |= WS_POPUP;
    else if (!is_smartphone())
        style |= WS_SYSMENU;

    return CreateWindowExW(0, class_name, u"Loading...", style, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                           owner ? owner->window() : nullptr);
}

Point point_of(LPARAM lparam)
{
    const POINT point = platform::point_from_param(lparam);
    return {point.x, point.y};
}

std::u16string text_of(WPARAM character)
{
    return {static_cast<char16_t>(character)};
}

} // namespace

FormImpl::FormImpl(Form& form, const Form* owner)
    : form_(form)
    , painter_(form)
    , menu_impl_(create_menu_impl(form))
{
    const HWND window = create_window(owner);
    UpdateWindow(window);
    attach(window);
}

FormImpl::~FormImpl()
{
    const HWND own_window = window();
    detach();
    DestroyWindow(own_window);
}

void FormImpl::bring_to_front()
{
    if (IsWindowEnabled(window())) {
        SetForegroundWindow(window());
        return;
    }

    EnumWindows([this](HWND other) {
        const bool is_dialog = IsWindowEnabled(other) && GetParent(other) == window();
        if (is_dialog)
            SetForegroundWindow(other);
        return !is_dialog;
    });
}

std::optional<LRESULT> FormImpl::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_SETFOCUS:
        log_focus_change(message, platform::from_param<HWND>(wparam));
        return 0;
    case WM_CLOSE:
        on_close();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_IME_COMPOSITION:
        if ((lparam & GCS_RESULTSTR) != 0)
            form_.on_char(ImmGetCompositionStringW(window()));
        return std::nullopt;
    }

    // Any of the other messages may change the menu.
    const WeakRef self = this;
    const auto result = route_message(message, wparam, lparam);
    if (self && form_.has_menu_main())
        menu_impl_->update();
    return result;
}

std::optional<LRESULT> FormImpl::route_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_PAINT:
        painter_.paint();
        return 0;
    case WM_ACTIVATE:
        return on_activate(wparam != WA_INACTIVE);
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED) {
            form_.set_rect({}, point_of(lparam));
            painter_.invalidate_all();
        }
        break;
    case WM_KILLFOCUS:
        log_focus_change(message, platform::from_param<HWND>(wparam));
        break;
    case WM_WININICHANGE:
    case settings_change_message:
        on_settings_change(wparam);
        break;
    case WM_COPYDATA:
        on_copy_data(*platform::from_param<const COPYDATASTRUCT*>(lparam));
        break;
    case WM_COMMAND:
        menu_impl_->on_command(wparam);
        break;
    case WM_INITMENUPOPUP:
        menu_impl_->on_init_menu_popup(platform::from_param<HMENU>(wparam), LOWORD(lparam));
        break;
    case WM_HOTKEY:
        menu_impl_->on_hotkey(wparam, lparam);
        break;
    case WM_TIMER:
        form_.on_timer(static_cast<int>(wparam));
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case key_press_message:
        route_key_message(message, wparam, lparam);
        break;
    default:
        route_pen_message(message, point_of(lparam));
    }
    return std::nullopt;
}

void FormImpl::route_key_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    const KeyCode key = key_from_vk(static_cast<int>(wparam));
    if (message == WM_KEYUP || message == WM_SYSKEYUP) {
        form_.on_key_up(key);
    } else if (is_smartphone()) {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
            form_.on_key_down(key);
        else if (message == WM_CHAR && is_printable(wparam))
            form_.on_char(text_of(wparam));
    } else if (message == key_press_message) {
        const WeakRef form = &form_;
        const bool typed = lparam != 0 && form->on_char(text_of(lparam));
        if (!typed && form)
            form->on_key_down(key);
    }
}

void FormImpl::route_pen_message(UINT message, Point point)
{
    switch (message) {
    case WM_MOUSEMOVE:
        form_.pen_move(point);
        break;
    case WM_LBUTTONDOWN:
        if (!recognize_hold(point))
            pen_down(point, false);
        break;
    case WM_LBUTTONDBLCLK:
        pen_down(point, true);
        break;
    case WM_LBUTTONUP:
        pen_up(point);
        break;
    case WM_CAPTURECHANGED:
        os::get_log() << "WM_CAPTURECHANGED\n";
        end_press();
        break;
    }
}

std::optional<LRESULT> FormImpl::on_activate(bool active)
{
    if (is_smartphone()) {
        // Passed on, the message would take the focus from a native edit box again.
        if (active && form_.restore_native_focus())
            return 0;
        return std::nullopt;
    }

    form_.set_active(active);
    if (active) {
        form_.place_window();
        menu_impl_->set_visible(IsWindowVisible(window()));
    }
    return std::nullopt;
}

void FormImpl::on_settings_change(WPARAM what)
{
    const WeakRef form = &form_;
    const bool screen_changed = what == SETTINGCHANGE_RESET || what == SPI_SETWORKAREA;
    if (screen_changed)
        form->on_command(screen_resolution_command);
    if (form && (screen_changed || what == SPI_SETSIPINFO))
        form->place_window();
}

void FormImpl::on_copy_data(const COPYDATASTRUCT& data)
{
    if (data.dwData != 0)
        return;

    std::u16string command_line(data.cbData / sizeof(char16_t), u'\0');
    if (!command_line.empty())
        std::memcpy(command_line.data(), data.lpData, command_line.size() * sizeof(char16_t));
    form_.on_command_line(command_line);
}

void FormImpl::on_close()
{
    os::get_log() << GetTickCount() << " WM_CLOSE received\n";

    // can_close() may ask the user, and the form may be closed meanwhile.
    if (closed_ || !form_.can_close() || closed_)
        return;

    closed_ = true;
    PostMessageW(window(), end_of_loop_message);

    // A form that is closed under its own dialog leaves that dialog in front.
    const HWND parent = GetParent(window());
    if (IsWindowEnabled(window()) && IsWindowVisible(parent))
        SetForegroundWindow(parent);
    ShowWindow(window(), SW_HIDE);
}

void FormImpl::log_focus_change(UINT message, HWND other) const
{
    if (!is_smartphone())
        return;

    const bool gained = message == WM_SETFOCUS;
    const char* const name = gained ? "WM_SETFOCUS" : "WM_KILLFOCUS";
    const HWND other_parent = GetParent(other);
    os::get_log() << name << " hwnd=" << platform::to_param(window())
                  << (gained ? " old_hwnd=" : " new_hwnd=") << platform::to_param(other)
                  << " par=" << platform::to_param(other_parent) << "\n";
    os::get_log() << name << (gained ? " from " : " to ")
                  << (other_parent == window() ? "us\n" : "another app\n");
}

// True when the press has turned out to be tap-and-hold, and has been delivered as that.
bool FormImpl::recognize_hold(Point point)
{
    if (!form_.wants_gestures_at(point) ||
        SHRecognizeGesture({window(), {point.x, point.y}, SHRG_RETURNCMD}) != GN_CONTEXTMENU)
        return false;

    const WeakRef form = &form_;
    form->pen_press(PenKind::Right, point, false);
    if (form)
        form->pen_release(PenKind::Right, point, false);
    return true;
}

void FormImpl::pen_down(Point point, bool double_tap)
{
    if (!pen_pressed_)
        SetCapture(window());
    pen_pressed_ = true;
    double_tap_ = double_tap;
    release_point_ = outside_every_control;
    form_.pen_press(PenKind::Left, point, double_tap);
}

void FormImpl::pen_up(Point point)
{
    // Giving up the capture ends the press by way of WM_CAPTURECHANGED, if the window had it.
    const WeakRef self = this;
    release_point_ = point;
    ReleaseCapture();
    if (self)
        end_press();
}

void FormImpl::end_press()
{
    if (std::exchange(pen_pressed_, false))
        form_.pen_release(PenKind::Left, release_point_, double_tap_);
}

} // namespace skinner

#include "base/application.h"

#include "base/active_scheduler.h"
#include "base/fatal_error.h"
#include "base/log.h"
#include "platform/clock.h"
#include "platform/instance/single_instance.h"
#include "platform/windowing/cursor.h"
#include "platform/windowing/window.h"

namespace os {

namespace {

constexpr std::size_t max_class_name_length = 38;

Application* current_application = nullptr;

void log_shutdown_step(int step)
{
    get_log() << static_cast<std::int32_t>(GetTickCount()) << " Application::~Application " << step
              << "\n";
}

} // namespace

Application::Application(std::u16string_view name)
    : window_class_name_(u"SkinnerClass_" + std::u16string(name))
{
    constexpr std::u16string_view place = u"Application::Application";
    if (window_class_name_.size() > max_class_name_length)
        fatal_error(place, u"Application name is too long. Sorry.");
    if (current_application)
        fatal_error(place, u"instance != 0");

    current_application = this;
    scheduler_ = std::make_unique<CActiveScheduler>();
}

Application::~Application()
{
    log_shutdown_step(1);
    scheduler_.reset();
    log_shutdown_step(2);
    release_instance_lock();
    log_shutdown_step(3);
    single_instance_.reset();
    log_shutdown_step(4);
    current_application = nullptr;
}

Application* Application::instance()
{
    return current_application;
}

bool Application::find_previous_instance(std::u16string_view command_line)
{
    // Where the lock cannot be had, the program runs without the rule.
    single_instance_ = platform::SingleInstance::lock(window_class_name_);
    if (!single_instance_)
        return false;

    const bool found = single_instance_->hand_over(command_line);
    if (!found)
        single_instance_->listen([this](auto text) { return deliver_command_line(text); });
    SetCursor(LoadCursorW(IDC_WAIT));
    return found;
}

void Application::release_instance_lock()
{
    SetCursor(std::nullopt);
    if (single_instance_)
        single_instance_->unlock();
}

// Dialogs have the main form's window class too, but they have a parent.
HWND Application::find_instance_window() const
{
    HWND found = nullptr;
    EnumWindows([&](HWND window) {
        if (GetClassNameW(window) == window_class_name_ && !GetParent(window))
            found = window;
        return !found;
    });
    return found;
}

// Without a main form this instance is on its way out, and the new one takes over.
bool Application::deliver_command_line(std::u16string_view command_line) const
{
    const HWND window = find_instance_window();
    if (!window)
        return false;

    const COPYDATASTRUCT data = {.dwData = 0,
                                 .cbData = command_line.size() * sizeof(char16_t),
                                 .lpData = command_line.data()};
    SendMessageW(window, WM_COPYDATA, 0, platform::to_param(&data));
    return true;
}

} // namespace os

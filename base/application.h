#pragma once

#include "base/nocopy.h"
#include "platform/windowing/types.h"

#include <memory>
#include <string>
#include <string_view>

class CActiveScheduler;

namespace platform {
class SingleInstance;
}

namespace os {

// The running program: it names the forms' window class, owns the scheduler and sees to it that
// only one instance runs. There is one at a time, on the UI thread.
class Application : liba::Nocopy {
public:
    explicit Application(std::u16string_view name);
    ~Application();

    // Null when there is none.
    static Application* instance();

    CActiveScheduler& scheduler() { return *scheduler_; }
    const std::u16string& window_class_name() const { return window_class_name_; }

    // Waits for an instance that is still starting up. True when one runs and has been handed the
    // command line. Either way later starts now wait in their turn, until release_instance_lock().
    bool find_previous_instance(std::u16string_view command_line);
    void release_instance_lock();

private:
    HWND find_instance_window() const;
    bool deliver_command_line(std::u16string_view command_line) const;

    std::u16string window_class_name_;
    std::unique_ptr<CActiveScheduler> scheduler_;
    std::unique_ptr<platform::SingleInstance> single_instance_;
};

} // namespace os

#include "skinner/form/control_subclass.h"

#include "platform/windowing/messages.h"

#include <map>
#include <utility>
#include <vector>

namespace skinner {
namespace {

struct HookedWindow {
    WNDPROC own_procedure = nullptr;

    // Oldest first.
    std::vector<ControlSubclass*> hooks;
};

std::map<HWND, HookedWindow> hooked_windows;

void detach_all(HWND window)
{
    // The window leaves the map with its last hook.
    while (hooked_windows.contains(window))
        hooked_windows[window].hooks.back()->detach();
}

LRESULT subclass_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    const auto entry = hooked_windows.find(window);
    if (entry == hooked_windows.end())
        return 0;

    // Copies, because a hook may attach and detach hooks.
    const WNDPROC own_procedure = entry->second.own_procedure;
    const std::vector<WeakRef<ControlSubclass>> hooks(entry->second.hooks.rbegin(),
                                                      entry->second.hooks.rend());

    std::optional<LRESULT> result;
    for (const auto& hook : hooks) {
        if (!hook || hook->window() != window)
            continue;
        if (const auto answer = hook->on_message(message, wparam, lparam))
            result = answer;
    }

    if (message == WM_DESTROY)
        detach_all(window);
    return result ? *result : CallWindowProcW(own_procedure, window, message, wparam, lparam);
}

} // namespace

ControlSubclass::~ControlSubclass()
{
    detach();
}

void ControlSubclass::attach(HWND window)
{
    detach();
    if (!IsWindow(window))
        return;

    window_ = window;
    HookedWindow& entry = hooked_windows[window];
    if (entry.hooks.empty()) {
        entry.own_procedure = GetWindowLongW(window, GWL_WNDPROC);
        SetWindowLongW(window, GWL_WNDPROC, subclass_window_proc);
    }
    entry.hooks.push_back(this);
}

void ControlSubclass::detach()
{
    const HWND window = std::exchange(window_, nullptr);
    if (!window)
        return;

    HookedWindow& entry = hooked_windows[window];
    std::erase(entry.hooks, this);
    if (entry.hooks.empty()) {
        SetWindowLongW(window, GWL_WNDPROC, entry.own_procedure);
        hooked_windows.erase(window);
    }
}

} // namespace skinner

#pragma once

#include "platform/windowing/cursor.h"
#include "platform/windowing/system.h"
#include "platform/windowing/types.h"

#include <chrono>
#include <optional>

namespace platform {

class Host;

// What the windows share with the host and the shell while the device is on. UI thread only.
struct Session {
    Host* host = nullptr;
    DeviceModel model;
    HCURSOR cursor;
    bool quitting = false;

    // Repainted whenever the active window or its text changes.
    HWND title_bar = nullptr;

    // The shell's window that takes this key before the focus can, if any.
    HWND (*key_claimant)(int key) = nullptr;

    // Called when nothing but timers is left to do.
    void (*on_idle)() = nullptr;
};

Session& session();

// Sends WM_WININICHANGE to every top-level window.
void announce_setting_change(WPARAM setting);

// Shows the host what has changed on the screen, and sleeps until the UI queue is woken.
void rest(std::optional<std::chrono::milliseconds> timeout);

} // namespace platform

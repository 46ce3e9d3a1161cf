#pragma once

// The seam between the device and whatever shows it: a desktop window or a test. What the user does
// goes the other way, through platform/windowing/user_input.h.

#include "platform/gdi/bitmap.h"
#include "platform/geometry.h"
#include "platform/windowing/cursor.h"
#include "platform/windowing/system.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Everything but wake() is called on the UI thread.
class Host {
public:
    virtual ~Host() = default;

    // The program has nothing to do. Returns after the timeout or a wake(), even one that came
    // before the call, or sooner. A busy program calls it with a timeout of 0 to let input in.
    virtual void wait(std::optional<std::chrono::milliseconds> timeout) = 0;

    // Called from any thread with a lock held, so it must not call back into the device.
    virtual void wake() = 0;

    // Called for each area that has changed, before wait(). The bitmap stays at its address for as
    // long as the host is attached, but changes its size when the screen is turned.
    virtual void show(const Bitmap& screen, const RECT& changed) = 0;
    virtual void show_cursor(HCURSOR cursor) = 0;

    virtual std::u16string clipboard_text() = 0;
    virtual void set_clipboard_text(std::u16string_view text) = 0;

    // The program has asked for the foreground, or has given it up with the Back key.
    virtual void come_to_front() = 0;
    virtual void go_to_back() = 0;

    // The program does not want the screen to go dark just now.
    virtual void keep_awake() {}

    // Whether a person is there to dismiss the message of a fatal error. Asked once, on attaching.
    virtual bool is_attended() const = 0;
};

// While one of these lives the device is on: it has the model's screen and shell, and the thread
// that made it is the UI thread. No window, timer, key or cursor outlasts it.
class HostAttachment {
public:
    HostAttachment(Host& host, const DeviceModel& model);
    ~HostAttachment();
    HostAttachment(const HostAttachment&) = delete;
    HostAttachment& operator=(const HostAttachment&) = delete;
};

// For a host whose threads take turns at the device: the caller is the UI thread from now on.
void become_ui_thread();

// The screen as the host was last shown it.
const Bitmap& screen();

// The next three are safe on any thread, and take their turn with the user's input.

// Exchanges the screen's width and height.
void turn_screen();

// Ends the program in order: each time it comes to rest, the popup menu, message box or window in
// front is asked to close, until none is left. A window that refuses is not asked again.
void close_program();

// Every GetMessageW of the UI thread answers WM_QUIT from now on.
void quit_message_loops();

} // namespace platform

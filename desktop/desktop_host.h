#pragma once

#include "desktop/desktop_clipboard.h"
#include "desktop/return_deadline.h"
#include "desktop/screen_window.h"
#include "platform/descriptor.h"
#include "platform/host.h"

#include <functional>
#include <memory>

namespace desktop {

// Shows the device on the desktop. The window opens with the first picture, so a start that only
// hands over to a running instance shows nothing.
class DesktopHost final : public platform::Host {
public:
    // Without a display the process ends with one line and exit status 1, and so it does when the
    // display goes away before the window has first opened. Once the window is open the loss, as at
    // a logout, is told in one line too, and the program is closed as its window's close button
    // closes it: the screen is the program's own, so nothing of the close needs the display. Where
    // the call that met the loss never returns, the process still ends, with status 1.
    explicit DesktopHost(std::function<void()> on_window_opening);
    ~DesktopHost() override;

    bool has_lost_display() const { return has_lost_display_; }

    void wait(std::optional<std::chrono::milliseconds> timeout) override;
    void wake() override;

    void show(const platform::Bitmap& screen, const RECT& changed) override;
    void show_cursor(HCURSOR cursor) override;

    std::u16string clipboard_text() override;
    void set_clipboard_text(std::u16string_view text) override;

    void come_to_front() override;
    void go_to_back() override;

    bool is_attended() const override { return true; }

private:
    void lose_display();
    void await_wake(std::optional<std::chrono::milliseconds> timeout);

    std::function<void()> on_window_opening_;
    platform::Descriptor wake_signal_;

    bool has_opened_window_ = false;

    // Once the display has gone away nothing may speak to it again.
    bool has_lost_display_ = false;
    bool has_asked_to_close_ = false;
    ReturnDeadline return_deadline_;

    std::unique_ptr<ScreenWindow> window_;
    DesktopClipboard clipboard_;
};

} // namespace desktop

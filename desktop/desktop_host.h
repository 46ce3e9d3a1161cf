#pragma once

#include "desktop/desktop_clipboard.h"
#include "desktop/screen_window.h"
#include "platform/descriptor.h"
#include "platform/host.h"

#include <functional>

namespace desktop {

// Shows the device on the desktop. The window opens with the first picture, so a start that only
// hands over to a running instance shows nothing.
class DesktopHost final : public platform::Host {
public:
    // Without a display, now or later, the process ends with one line and exit status 1.
    explicit DesktopHost(std::function<void()> on_window_opening);
    ~DesktopHost() override;

    void wait(std::optional<std::chrono::milliseconds> timeout) override;
    void wake() override;

    void show(const platform::Bitmap& screen, const RECT& changed) override;
    void show_cursor(HCURSOR cursor) override;

    std::u16string clipboard_text() override { return clipboard_.text(); }
    void set_clipboard_text(std::u16string_view text) override { clipboard_.set_text(text); }

    void come_to_front() override;
    void go_to_back() override;

    bool is_attended() const override { return true; }

private:
    std::function<void()> on_window_opening_;
    platform::Descriptor wake_signal_;
    ScreenWindow window_;
    DesktopClipboard clipboard_;
};

} // namespace desktop

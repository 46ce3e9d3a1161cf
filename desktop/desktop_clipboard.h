#pragma once

#include <FL/Fl_Widget.H>

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// The desktop's clipboard. It is a widget, never shown, because FLTK pastes only into widgets.
class DesktopClipboard final : private Fl_Widget {
public:
    // The wait for a paste ends when the display goes away.
    explicit DesktopClipboard(const bool& has_lost_display);

    // Empty when the program that holds the text does not hand it over in good time.
    std::u16string text();
    void set_text(std::u16string_view text);

private:
    void draw() override {}
    int handle(int event) override;

    const bool& has_lost_display_;
    std::optional<std::string> pasted_;
};

} // namespace desktop

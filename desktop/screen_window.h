#pragma once

#include "desktop/keyboard.h"
#include "platform/gdi/bitmap.h"
#include "platform/geometry.h"

#include <FL/Fl_Window.H>

#include <vector>

namespace desktop {

// The window that shows the device's screen pixel for pixel, and gives the device the mouse as its
// pen and the keyboard as its keys.
class ScreenWindow final : public Fl_Window {
public:
    ScreenWindow();

    // Takes the screen's size, and opens the window the first time.
    void update(const platform::Bitmap& screen, const RECT& repainted);

private:
    void draw() override;

    int handle(int event) override;
    void on_button_down();
    void on_wheel();

    platform::Bitmap picture_;
    std::vector<RECT> changed_areas_;
    Keyboard keyboard_;
};

} // namespace desktop

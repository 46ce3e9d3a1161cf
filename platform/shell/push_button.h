#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"

#include <string_view>

namespace platform {

// The shell's filled button: Done, and a message box's OK. Its widget passes the pen on to it.
class PushButton {
public:
    void pen_down(const RECT& area, POINT point) { is_held_ = is_pressed_ = area.contains(point); }

    // True when its look has changed.
    bool pen_move(const RECT& area, POINT point);

    // True for a click.
    bool pen_up(const RECT& area, POINT point);

    void paint(HDC dc, const RECT& area, std::u16string_view caption) const;

private:
    bool is_held_ = false;
    bool is_pressed_ = false;
};

} // namespace platform

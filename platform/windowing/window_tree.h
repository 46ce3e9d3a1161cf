#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/windowing/window.h"

#include <any>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// What the device knows of a window. Any message that is sent may destroy it, so code that sends
// one holds on to the handle and looks the window up again.
struct Window {
    HWND handle = nullptr;
    WNDCLASSW window_class;
    WNDPROC procedure = nullptr;
    std::u16string text;
    unsigned style = 0;
    bool topmost = false;
    HWND parent = nullptr; // or the owner
    RECT rect;             // within the parent for a child, otherwise on the screen
    bool being_destroyed = false;

    // None until it is first painted. An open device context shares it.
    std::shared_ptr<Bitmap> picture;
    RECT invalid;

    // The rest is for the shell to set.
    bool has_done_button = false;
    bool follows_owner = false;   // on the screen only while its owner is active
    bool takes_all_input = false; // of the windows that do, the one in front gets pen and keys
    int elevation = 0;            // the radius of its corners and the reach of its shadow
    bool dims_screen = false;
    std::any widget;

    bool is_child() const { return (style & WS_CHILD) != 0; }
    RECT bounds() const { return {0, 0, rect.width(), rect.height()}; }
};

// All windows, in their order from the back to the front, and which of them have a role.
class WindowTree {
public:
    // In front of its like.
    Window& add(Window window);
    void remove(HWND handle);

    // The one call that is safe on any thread, to learn whether there is such a window.
    Window* find(HWND handle);

    // Moves the window to the front, and those that it owns in front of it.
    void raise(HWND handle);

    std::vector<HWND> all() const;
    std::vector<HWND> top_level_from_front() const;
    std::vector<HWND> dependents_of(HWND handle) const; // its children and the windows that it owns
    HWND top_level_of(HWND handle);
    bool lies_within(HWND handle, HWND ancestor); // or is it

    // In the order in which they cover each other.
    std::vector<Window*> on_screen();

    // The part of the screen that the window's parents leave to it.
    RECT visible_area(const Window& window);

    HWND window_at(POINT point);
    HWND input_taker() const;

    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;

private:
    using Position = std::list<Window>::iterator;

    Position position_of(HWND handle);
    Position front_of_layer(bool topmost);
    void append_shown(Window& window, std::vector<Window*>& shown);

    std::mutex mutex_;
    std::list<Window> windows_;
    std::uintptr_t last_handle_ = 0;
};

WindowTree& window_tree();

inline Window* find_window(HWND handle)
{
    return window_tree().find(handle);
}

} // namespace platform

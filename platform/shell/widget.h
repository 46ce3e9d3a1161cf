#pragma once

#include "platform/gdi/handles.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/window_tree.h"

#include <any>
#include <memory>
#include <string_view>
#include <utility>

namespace platform {

// The behaviour of one of the shell's windows. The window owns it, and so does any message that it
// is handling, so a widget may destroy its own window.
class Widget {
public:
    explicit Widget(HWND window);
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // The procedure of every window that has a widget.
    static LRESULT procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND window() const { return window_; }

protected:
    virtual void paint(HDC) {}
    virtual void on_pen_down(POINT) {}
    virtual void on_pen_move(POINT) {}
    virtual void on_pen_up(POINT) {}
    virtual void on_key_down(int /*key*/, bool /*is_repeat*/) {}

    // The screen has turned, or the input panel has moved.
    virtual void on_screen_changed() {}

    // Any message that has no operation above.
    virtual LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);

    HWND owner() const;
    void place(const RECT& area) const;
    void invalidate() const;
    RECT to_screen(const RECT& area) const;

    // Stores a value that the picture depends on.
    template <typename T>
    void update(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        invalidate();
    }

private:
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);

    HWND window_;
};

// The window's widget if it is a T.
template <typename T>
std::shared_ptr<T> widget_of(HWND handle)
{
    const Window* window = find_window(handle);
    const auto* widget = window ? std::any_cast<std::shared_ptr<Widget>>(&window->widget) : nullptr;
    return widget ? std::dynamic_pointer_cast<T>(*widget) : nullptr;
}

template <typename T, typename... Arguments>
std::shared_ptr<T> attach_widget(HWND window, Arguments&&... arguments)
{
    const auto widget = std::make_shared<T>(window, std::forward<Arguments>(arguments)...);
    find_window(window)->widget = std::shared_ptr<Widget>(widget);
    return widget;
}

// An empty window above the program's, waiting for its widget to place it. Its text is the name of
// its class. An owner that is not a window counts as none.
HWND create_shell_window(std::u16string_view class_name, HWND owner);

// Gives the window all pen and keys, and runs a message loop until it has been destroyed.
void run_modally(HWND window);

} // namespace platform

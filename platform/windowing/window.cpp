/*
 * Implements the window calls on top of the window tree, which owns the windows. Handles are
 * looked up afresh in each call, and an unknown one gives false, null or an empty result. Changes
 * to what is shown are reported to the compositor, and roles such as being active are handed over
 * through activate and withdraw. Sending a message runs program code that may destroy windows, so
 * a Window pointer must not be relied on after it.
 */
#include "platform/windowing/window.h"

#include "platform/host.h"
#include "platform/unicode.h"
#include "platform/windowing/activation.h"
#include "platform/windowing/compositor.h"
#include "platform/windowing/input.h"
#include "platform/windowing/message_queue.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/session.h"
#include "platform/windowing/timer_list.h"
#include "platform/windowing/window_tree.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace platform;

namespace {

// By their names in lower case.
std::map<std::u16string, WNDCLASSW> window_classes;

// A negative width or height counts as 0, so the right and bottom edges never come before the left
// and top.
RECT rect_at(int x, int y, int width, int height)
{
    return {x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

RECT initial_rect(int x, int y, int width, int height)
{
    // On a Pocket PC of 240 x 320, defaults for both x and width give (0,26,240,294), and the y
    // and height passed in are ignored.
    const RECT area = work_area();
    const POINT corner = x == CW_USEDEFAULT ? POINT{area.left, area.top} : POINT{x, y};
    return width == CW_USEDEFAULT ? rect_at(corner.x, corner.y, area.width(), area.height())
                                  : rect_at(corner.x, corner.y, width, height);
}

} // namespace

bool RegisterClassW(const WNDCLASSW& window_class)
{
    // A class that is already registered under the name stays as it was.
    return window_classes.emplace(to_lower(window_class.lpszClassName), window_class).second;
}

HWND CreateWindowExW(unsigned extended_style, std::u16string_view class_name,
                     std::u16string_view text, unsigned style, int x, int y, int width, int height,
                     HWND parent)
{
    const auto window_class = window_classes.find(to_lower(class_name));
    // A WS_CHILD window without a parent fails here, as does any window whose parent or owner no
    // longer exists.
    const bool needs_parent = parent || (style & WS_CHILD);
    if (window_class == window_classes.end() || (needs_parent && !IsWindow(parent)))
        return nullptr;
    become_ui_thread();

    Window window;
    window.window_class = window_class->second;
    window.procedure = window.window_class.lpfnWndProc;
    window.text = text;
    // Added as hidden, since ShowWindow does nothing for a window that is already visible and
    // would neither damage the screen nor activate it.
    window.style = style & ~WS_VISIBLE;
    window.topmost = (extended_style & WS_EX_TOPMOST) != 0;
    window.parent = parent;
    window.rect = initial_rect(x, y, width, height);
    // The whole window starts out invalid, so that its first WM_PAINT covers all of it.
    window.invalid = window.bounds();

    const HWND handle = window_tree().add(std::move(window)).handle;
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    return handle;
}

bool DestroyWindow(HWND handle)
{
    Window* window = find_window(handle);
    // The mark is set before any message goes out, so a second call from the WM_DESTROY handler
    // returns false instead of starting over.
    if (!window || std::exchange(window->being_destroyed, true))
        return false;

    ShowWindow(handle, SW_HIDE);
    // The window's children and owned windows still exist while it handles WM_DESTROY. They are
    // listed only afterwards, which takes in those that the handler created and leaves out those
    // that it destroyed.
    SendMessageW(handle, WM_DESTROY);
    for (HWND dependent : window_tree().dependents_of(handle))
        DestroyWindow(dependent);

    // A window can have had a role without being visible.
    withdraw(handle);
    window_tree().remove(handle);
    // Timers and messages go last, so that those which the handlers above added go too.
    timers().stop_all_of(handle);
    ui_queue().drop_messages_of(handle);
    return true;
}

bool IsWindow(HWND window)
{
    return find_window(window) != nullptr;
}

// A window that leaves WM_PAINT to this procedure never calls BeginPaint, so the invalid area is
// cleared here. Otherwise UpdateWindow would go on finding it in need of painting.
LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_ACTIVATE && wparam != WA_INACTIVE)
        SetFocus(handle);
    else if (message == WM_CLOSE)
        DestroyWindow(handle);
    else if (Window* window = find_window(handle); window && message == WM_PAINT)
        window->invalid = {};
    return 0;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return procedure ? procedure(window, message, wparam, lparam) : 0;
}

WNDPROC GetWindowLongW(HWND handle, WindowField)
{
    const Window* window = find_window(handle);
    return window ? window->procedure : nullptr;
}

WNDPROC SetWindowLongW(HWND handle, WindowField, WNDPROC procedure)
{
    Window* window = find_window(handle);
    // Changes this window alone and not its class. The former procedure is returned so that the
    // new one can pass messages on to it through CallWindowProcW.
    return window ? std::exchange(window->procedure, procedure) : nullptr;
}

HWND GetParent(HWND handle)
{
    const Window* window = find_window(handle);
    // Owners are kept in the same field as parents, so the style decides whether the value may be
    // told.
    return window && (window->style & (WS_CHILD | WS_POPUP)) ? window->parent : nullptr;
}

std::u16string GetClassNameW(HWND handle)
{
    const Window* window = find_window(handle);
    return window ? window->window_class.lpszClassName : std::u16string();
}

HWND FindWindowW(std::u16string_view class_name, std::u16string_view text)
{
    // The frontmost match wins. The class is compared without regard to case, the text exactly.
    for (HWND window : window_tree().top_level_from_front()) {
        if (to_lower(GetClassNameW(window)) == to_lower(class_name) &&
            GetWindowTextW(window) == text)
            return window;
    }
    return nullptr;
}

void EnumWindows(const std::function<bool(HWND)>& visit)
{
    // The shell's windows are left out: a menu bar would pass for a form that its owner has opened.
    for (HWND handle : window_tree().top_level_from_front()) {
        // The handles are a snapshot, so a window that the visitor has destroyed meanwhile is
        // skipped.
        const Window* window = find_window(handle);
        if (window && !window->topmost && !visit(handle))
            return;
    }
}

std::u16string GetWindowTextW(HWND handle)
{
    const Window* window = find_window(handle);
    return window ? window->text : std::u16string();
}

bool SetWindowTextW(HWND handle, std::u16string_view text)
{
    Window* window = find_window(handle);
    if (!window)
        return false;
    window->text = text;
    if (handle == GetForegroundWindow())
        InvalidateRect(session().title_bar);
    // Sent without the text, which is already stored for the handler to read with GetWindowTextW.
    SendMessageW(handle, WM_SETTEXT);
    return true;
}

void ShowWindow(HWND handle, ShowCommand command)
{
    Window* window = find_window(handle);
    // Returns when the window is already in the state asked for. That is also what lets the flag
    // simply be flipped below.
    if (!window || ((window->style & WS_VISIBLE) != 0) == (command == SW_SHOW))
        return;

    window->style ^= WS_VISIBLE;
    // Comes before withdraw and activate, after which the window may no longer exist.
    compositor().damage(*window);
    if (command == SW_HIDE)
        withdraw(handle);
    else if (!window->is_child() && !window->topmost)
        activate(handle);
}

bool IsWindowVisible(HWND handle)
{
    const Window* window = find_window(handle);
    // A child shows only if its whole chain of parents does. An owner is not asked, so hiding it
    // leaves the windows that it owns visible.
    return window && (window->style & WS_VISIBLE) &&
           (!window->is_child() || IsWindowVisible(window->parent));
}

void EnableWindow(HWND handle, bool enable)
{
    Window* window = find_window(handle);
    if (!window)
        return;
    // The children's own flags are left alone. IsWindowEnabled asks the parents too, so children
    // are disabled with their parent and get their own state back with it.
    window->style = enable ? window->style & ~WS_DISABLED : window->style | WS_DISABLED;
    if (!enable)
        release_capture_within(handle);
}

bool IsWindowEnabled(HWND handle)
{
    const Window* window = find_window(handle);
    return window && !(window->style & WS_DISABLED) &&
           (!window->is_child() || IsWindowEnabled(window->parent));
}

bool MoveWindow(HWND handle, int x, int y, int width, int height)
{
    Window* window = find_window(handle);
    if (!window)
        return false;

    const RECT old_bounds = window->bounds();
    // Damaged both before and after the change, as the old place has to be uncovered and the new
    // one drawn.
    compositor().damage(*window);
    window->rect = rect_at(x, y, width, height);
    compositor().damage(*window);

    const RECT bounds = window->bounds();
    // A mere move keeps the picture and asks for no repaint. After a change of size the next
    // context makes a new picture, which holds only background, so all of it is invalid.
    if (bounds != old_bounds) {
        window->picture.reset();
        window->invalid = bounds;
    }
    SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(bounds.width(), bounds.height()));
    return true;
}

bool SetWindowPos(HWND window, int x, int y, int width, int height, unsigned flags)
{
    // Raising neither activates the window nor depends on the other flags, which are ignored.
    if (!(flags & SWP_NOZORDER))
        window_tree().raise(window);
    return MoveWindow(window, x, y, width, height);
}

RECT GetWindowRect(HWND handle)
{
    const Window* window = find_window(handle);
    if (!window)
        return {};
    // A child's rectangle is relative to its parent, so the offsets add up along the chain: a
    // child at (5,10) in a window at (0,26) is at (5,36) on the screen.
    const RECT parent = window->is_child() ? GetWindowRect(window->parent) : RECT{};
    return window->rect.moved_by(parent.left, parent.top);
}

RECT GetClientRect(HWND handle)
{
    const Window* window = find_window(handle);
    return window ? window->bounds() : RECT{};
}

POINT ClientToScreen(HWND window, POINT point)
{
    // An unknown window has an empty rectangle at the origin, which leaves the point unchanged.
    const RECT rect = GetWindowRect(window);
    return {point.x + rect.left, point.y + rect.top};
}

POINT ScreenToClient(HWND window, POINT point)
{
    const RECT rect = GetWindowRect(window);
    return {point.x - rect.left, point.y - rect.top};
}

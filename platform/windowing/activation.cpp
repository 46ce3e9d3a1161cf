/*
 * Moves activation, focus and capture between windows and sends the messages that report each
 * move. Activating a window raises it, cancels input in progress, reports the change and then
 * brings the focus inside; withdrawing one passes on the roles it held. The shared window tree is
 * updated before the messages go out, so a handler sees the new state. Handlers may change it
 * again, which is why it is checked between messages.
 */
#include "platform/windowing/activation.h"

#include "platform/host.h"
#include "platform/windowing/compositor.h"
#include "platform/windowing/input.h"
#include "platform/windowing/messages.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/session.h"
#include "platform/windowing/window_tree.h"

#include <utility>

namespace platform {

namespace {

bool can_be_active(HWND handle)
{
    const Window* window = find_window(handle);
    return window && !window->is_child() && !window->topmost && IsWindowVisible(handle);
}

// The window must still exist, since its owner is read. It is not excluded as a candidate, and
// drops out only if can_be_active refuses it, as when it is hidden.
HWND successor_of(HWND window)
{
    if (const HWND owner = find_window(window)->parent; can_be_active(owner))
        return owner;
    for (HWND candidate : window_tree().top_level_from_front()) {
        if (can_be_active(candidate))
            return candidate;
    }
    return nullptr;
}

void move_focus(HWND window)
{
    const HWND previous = std::exchange(window_tree().focus, window);
    if (previous == window)
        return;
    SendMessageW(previous, WM_KILLFOCUS, to_param(window));
    // The WM_KILLFOCUS handler may have moved the focus elsewhere, and this message would then be
    // out of date.
    if (window_tree().focus == window)
        SendMessageW(window, WM_SETFOCUS, to_param(previous));
}

void move_capture(HWND window)
{
    const HWND previous = std::exchange(window_tree().capture, window);
    if (previous != window)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, to_param(window));
}

} // namespace

void activate(HWND window)
{
    WindowTree& tree = window_tree();
    // An active window is raised too; the early return below skips only the rest.
    tree.raise(window);
    const HWND previous = std::exchange(tree.active, window);
    if (previous == window)
        return;

    // The order of the windows has changed, and both bars with it.
    compositor().damage_all();
    InvalidateRect(session().title_bar);

    SendMessageW(tree.input_taker(), WM_CANCELMODE);
    release_capture_within(previous);
    SendMessageW(previous, WM_ACTIVATE, WA_INACTIVE, to_param(window));
    if (tree.active == window)
        SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, to_param(previous));
    // A focus that a handler has already set inside the active window is kept.
    if (!tree.lies_within(tree.focus, tree.active))
        move_focus(tree.active);
}

// Activating the successor also takes care of the focus, so the focus goes to the parent only when
// the window was not active.
void withdraw(HWND window)
{
    WindowTree& tree = window_tree();
    release_capture_within(window);
    if (window == tree.active)
        activate(successor_of(window));
    else if (tree.lies_within(tree.focus, window))
        move_focus(GetParent(window));

    // Looked up only now, as the handlers called above may have changed who takes input.
    if (const Window* taker = tree.find(tree.input_taker()); taker && taker->parent == window)
        SendMessageW(taker->handle, WM_CANCELMODE);
}

void release_capture_within(HWND window)
{
    if (window_tree().lies_within(GetCapture(), window))
        ReleaseCapture();
}

} // namespace platform

using namespace platform;

bool SetForegroundWindow(HWND window)
{
    if (!can_be_active(window))
        return false;
    activate(window);
    if (session().host)
        session().host->come_to_front();
    return true;
}

HWND GetForegroundWindow()
{
    return window_tree().active;
}

HWND SetFocus(HWND window)
{
    // Read before activation, which can move the focus itself.
    const HWND previous = GetFocus();
    const HWND top_level = window_tree().top_level_of(window);
    if (top_level != GetForegroundWindow() && can_be_active(top_level) &&
        IsWindowEnabled(top_level))
        activate(top_level);
    // If the activation did not happen, the focus stays where it is; null clears it.
    if (!window || window_tree().lies_within(window, GetForegroundWindow()))
        move_focus(window);
    return previous;
}

HWND GetFocus()
{
    return window_tree().focus;
}

void SetCapture(HWND window)
{
    if (IsWindow(window))
        move_capture(window);
}

void ReleaseCapture()
{
    move_capture(nullptr);
}

HWND GetCapture()
{
    return window_tree().capture;
}

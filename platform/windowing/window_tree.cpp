/*
 * Owns all windows in one list that runs from the back to the front, with the topmost ones after
 * all others. Painting order, hit testing and the search for an input taker all follow from that
 * order. Children stand in the same list as top-level windows and are tied to them only by their
 * parent handle. Adding, removing, raising and finding by handle take the lock.
 */
#include "platform/windowing/window_tree.h"

#include <algorithm>
#include <utility>

namespace platform {

Window& WindowTree::add(Window window)
{
    const std::scoped_lock lock(mutex_);
    window.handle = from_param<HWND>(++last_handle_);
    const Position place = front_of_layer(window.topmost);
    // In a list A, B, T with T topmost, a new ordinary window goes between B and T. List elements
    // do not move, so the reference holds until the window is removed.
    return *windows_.insert(place, std::move(window));
}

void WindowTree::remove(HWND handle)
{
    // The window's widget is destroyed after the lock has gone, as it may call back.
    std::list<Window> removed;
    // Locals are destroyed in reverse order, so the lock has to be declared after the list that
    // outlives it.
    const std::scoped_lock lock(mutex_);
    if (const Position position = position_of(handle); position != windows_.end())
        removed.splice(removed.end(), windows_, position);
}

Window* WindowTree::find(HWND handle)
{
    const std::scoped_lock lock(mutex_);
    const Position position = position_of(handle);
    return position == windows_.end() ? nullptr : &*position;
}

void WindowTree::raise(HWND handle)
{
    // find takes the lock itself, so it is called before the lock is taken here.
    if (const Window* window = find(handle)) {
        const std::scoped_lock lock(mutex_);
        windows_.splice(front_of_layer(window->topmost), windows_, position_of(handle));
    }
    // Dependents go after the window and so end up above it, in their former order. With B owned
    // by A, raising A turns A, B, C first into B, C, A and then into C, A, B. Topmost dependents
    // are already above.
    for (HWND dependent : dependents_of(handle)) {
        if (!find(dependent)->topmost)
            raise(dependent);
    }
}

std::vector<HWND> WindowTree::all() const
{
    std::vector<HWND> handles;
    for (const Window& window : windows_)
        handles.push_back(window.handle);
    return handles;
}

std::vector<HWND> WindowTree::top_level_from_front() const
{
    std::vector<HWND> handles;
    for (const Window& window : windows_) {
        if (!window.is_child())
            handles.insert(handles.begin(), window.handle);
    }
    return handles;
}

std::vector<HWND> WindowTree::dependents_of(HWND handle) const
{
    std::vector<HWND> handles;
    for (const Window& window : windows_) {
        // Windows without a parent or owner hold null, so a null handle would otherwise match all
        // of them.
        if (handle && window.parent == handle)
            handles.push_back(window.handle);
    }
    return handles;
}

HWND WindowTree::top_level_of(HWND handle)
{
    const Window* window = find(handle);
    // Stops at the first window that is not a child, so an owner is never reached. An unknown
    // handle comes back unchanged.
    return window && window->is_child() ? top_level_of(window->parent) : handle;
}

bool WindowTree::lies_within(HWND handle, HWND ancestor)
{
    const Window* window = find(handle);
    // A window lies within itself, but an owned window does not lie within its owner.
    return window &&
           (handle == ancestor || (window->is_child() && lies_within(window->parent, ancestor)));
}

std::vector<Window*> WindowTree::on_screen()
{
    std::vector<Window*> shown;
    for (Window& window : windows_) {
        // A window that follows its owner is left out unless that owner is the active window.
        // Children are added by append_shown, right after their parent.
        if (!window.is_child() && (!window.follows_owner || window.parent == active))
            append_shown(window, shown);
    }

    // Menus and boxes float even above a bar that was made after them.
    std::ranges::stable_sort(shown, {}, [](const Window* window) { return window->elevation > 0; });
    return shown;
}

RECT WindowTree::visible_area(const Window& window)
{
    if (!window.is_child())
        return window.rect;
    // A child at (200,250,260,310) on the screen, in a window of (0,26,240,294), shows only
    // (200,250,240,294). The parent must still be in the tree, which is why children are destroyed
    // before it is removed.
    return intersection(GetWindowRect(window.handle), visible_area(*find(window.parent)));
}

HWND WindowTree::window_at(POINT point)
{
    HWND found = nullptr;
    for (const Window* window : on_screen()) {
        // Later windows lie in front, so the search goes on and the last match wins.
        if (visible_area(*window).contains(point))
            found = window->handle;
    }
    return found;
}

HWND WindowTree::input_taker() const
{
    // Searched from the front, so that of several such windows the frontmost one takes the input.
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(),
                                    [](const Window& window) { return window.takes_all_input; });
    return found == windows_.rend() ? nullptr : found->handle;
}

WindowTree::Position WindowTree::position_of(HWND handle)
{
    return std::ranges::find(windows_, handle, &Window::handle);
}

WindowTree::Position WindowTree::front_of_layer(bool topmost)
{
    // The place to insert before: the end for a topmost window, otherwise the first topmost one,
    // or the end if there is none.
    return topmost ? windows_.end() : std::ranges::find(windows_, true, &Window::topmost);
}

void WindowTree::append_shown(Window& window, std::vector<Window*>& shown)
{
    // Returning here leaves out the children as well, whatever their own style says.
    if (!(window.style & WS_VISIBLE))
        return;
    shown.push_back(&window);
    for (Window& child : windows_) {
        if (child.is_child() && child.parent == window.handle)
            append_shown(child, shown);
    }
}

WindowTree& window_tree()
{
    static WindowTree tree;
    return tree;
}

} // namespace platform

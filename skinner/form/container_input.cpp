// The half of Container that routes the keys and the pen. Any call into a control may run a whole
// dialog or destroy the container, so its state is brought up to date before each such call, and is
// touched afterwards only through a WeakRef.

#include "skinner/form/container.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace skinner {
namespace {

using PenHandler = void (Control::*)(Point, bool);

// By PenKind.
constexpr std::array<PenHandler, 3> press_handlers = {
    &Control::on_left_down, &Control::on_middle_down, &Control::on_right_down};
// In the same order as press_handlers. cancel_press also walks this table to release every kind.
constexpr std::array<PenHandler, 3> release_handlers = {
    &Control::on_left_up, &Control::on_middle_up, &Control::on_right_up};

constexpr std::size_t index_of(PenKind kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

// The new control is stored before anyone is told. An inactive container only remembers it, and
// set_active tells it later.
void Container::set_focus(Control* control)
{
    Control* const previous = std::exchange(focused_, control);
    if (previous == control || !active_)
        return;

    // The loser's handler may destroy the next control or move the focus elsewhere. Asking
    // has_focus again keeps on_focus_gained from a control that has been passed over.
    const WeakRef next = control;
    if (previous)
        previous->on_focus_lost();
    if (next && next->has_focus())
        next->on_focus_gained();
}

bool Container::is_focused(const Control& control) const
{
    return active_ && focused_ == &control;
}

void Container::set_active(bool active)
{
    if (std::exchange(active_, active) == active)
        return;

    // Finding a first control to focus runs handlers, after which the container may be gone.
    const WeakRef self = this;
    if (active && !focused_)
        focus_next();
    if (!self || !focused_)
        return;

    if (active)
        focused_->on_focus_gained();
    else
        focused_->on_focus_lost();
}

bool Container::restore_native_focus()
{
    return focused_ && focused_->restore_native_focus();
}

// Moves among the controls that can take the focus now. With tab orders 1, 2, 3 and the focus on
// 3, a forward step goes to 1 and answers false. A lone candidate that already has the focus keeps
// it, also with false.
bool Container::focus_next(Direction direction)
{
    std::vector<Control*> candidates;
    std::ranges::copy_if(children_, std::back_inserter(candidates), [](const Control* child) {
        return child->can_focus() && child->is_visible() && child->is_enabled();
    });
    if (candidates.empty()) {
        set_focus(nullptr);
        return false;
    }

    // Stable, so controls that share a tab order are visited from the lowest to the topmost.
    std::ranges::stable_sort(candidates, Control::less_tab_order);
    if (direction == Direction::Backward)
        std::ranges::reverse(candidates);

    const auto current = std::ranges::find(candidates, focused_);
    // A focused control that was just hidden or disabled is no candidate, so the search starts at
    // the first one and counts as no wrap.
    const auto next = current == candidates.end() ? candidates.begin() : std::next(current);
    const bool wraps = next == candidates.end();
    set_focus(wraps ? candidates.front() : *next);
    return !wraps;
}

bool Container::on_char(std::u16string_view text)
{
    return focused_ && focused_->on_char(text);
}

bool Container::on_key_down(KeyCode key)
{
    const WeakRef self = this;
    // The focused control comes first, so a panel can move the focus inside itself before this
    // container does. If the handler destroyed the container, the key counts as taken.
    if ((focused_ && focused_->on_key_down(key)) || !self)
        return true;

    if (key == KeyCode::Tab && !key_state(KeyCode::Ctrl) && !key_state(KeyCode::Alt))
        return focus_next(key_state(KeyCode::Shift) ? Direction::Backward : Direction::Forward);
    if (key == KeyCode::Down)
        return focus_next(Direction::Forward);
    if (key == KeyCode::Up)
        return focus_next(Direction::Backward);
    return false;
}

bool Container::on_key_up(KeyCode key)
{
    return focused_ && focused_->on_key_up(key);
}

void Container::pen_press(PenKind kind, Point point, bool double_tap)
{
    last_pen_point_ = point;
    // While one kind is held, a press of another goes to the same control, wherever the pen is.
    if (!capture_) {
        const WeakRef child = hover_child_at(point);
        if (child && child->can_focus())
            set_focus(child.get());
        // Tested after the focus has moved, because the focus handlers may have destroyed the
        // child.
        if (!child)
            return;
        capture_ = child.get();
    }

    // Recorded before the handler runs, since a dialog opened there may let the release arrive
    // before the handler returns.
    pressed_[index_of(kind)] = true;
    (capture_->*press_handlers[index_of(kind)])(point, double_tap);
}

void Container::pen_release(PenKind kind, Point point, bool double_tap)
{
    last_pen_point_ = point;
    Control* const control = capture_;
    if (!control)
        return;

    pressed_[index_of(kind)] = false;
    // With left and right both down, releasing left keeps the capture and releasing right ends it.
    // The capture goes before the handler is called, so a press made from there starts afresh.
    if (pressed_ == decltype(pressed_){})
        capture_ = nullptr;
    (control->*release_handlers[index_of(kind)])(point, double_tap);
}

// Ends a press without waiting for the pen. The state is cleared and the hover dropped first; then
// the control gets a release of all three kinds, whichever were down, as long as it lives. The
// point is copied because the container may not survive the first handler.
void Container::cancel_press()
{
    const WeakRef control = std::exchange(capture_, nullptr);
    const Point point = last_pen_point_;
    pressed_ = {};
    set_hover(nullptr);
    for (const PenHandler release : release_handlers) {
        if (control)
            (control.get()->*release)(point, false);
    }
}

void Container::pen_move(Point point)
{
    last_pen_point_ = point;
    // During a press the hover is left as it was, even when the pen moves off the control.
    if (Control* control = capture_ ? capture_ : hover_child_at(point))
        control->on_pen_move(point);
}

void Container::scroll_at(Point point, int amount)
{
    if (Control* control = capture_ ? capture_ : child_at(point))
        control->on_scroll(point, amount);
}

bool Container::wants_gestures_at(Point point) const
{
    const Control* child = child_at(point);
    return child && child->wants_gestures(point);
}

Control* Container::child_at(Point point) const
{
    const auto topmost = std::find_if(children_.rbegin(), children_.rend(), [=](Control* child) {
        return child->is_visible() && child->hit_test(point);
    });
    return topmost == children_.rend() ? nullptr : *topmost;
}

// A disabled control takes no input, but still shields those below it.
Control* Container::hover_child_at(Point point)
{
    Control* const topmost = child_at(point);
    // Held weakly, as the handlers that set_hover calls may destroy it; the answer is then null.
    const WeakRef child = topmost && topmost->is_enabled() ? topmost : nullptr;
    set_hover(child.get());
    return child.get();
}

// Stores the new control first, then tells the old one before the new. The cursor is applied even
// when nothing changed. The answer is false if the hover was cleared, stayed the same, or the new
// control died on the way.
bool Container::set_hover(Control* control)
{
    Control* const previous = std::exchange(hover_, control);
    const bool changed = previous != control;
    const WeakRef next = control;
    if (changed && previous) {
        previous->invalidate();
        previous->on_pen_leave(control);
    }
    if (changed && next) {
        next->invalidate();
        next->on_pen_enter();
    }

    (next ? next->cursor() : Cursor()).apply();
    return changed && next;
}

void Container::drop_hover()
{
    if (!capture_)
        set_hover(nullptr);
}

} // namespace skinner

/*
 * The base of the controls in a container: it reads their common properties from the skin, tracks
 * visibility, enabling and focus, and asks the form to repaint the area they cover. What a control
 * shows or accepts depends on its own flags together with its container's. The container must
 * outlive the control, which calls back into it up to its destructor.
 */
#include "skinner/form/control.h"

#include "skinner/form/form.h"

#include <utility>

namespace skinner {

Control::Control(Container& container, std::u16string_view name, ControlMode mode)
    : mode_(mode)
    , container_(container)
{
    (mode == ControlMode::Kind ? kind_ : id_) = name;
    // Must come before registration, which uses the id, the z-order, the anchors and the skin's
    // position and size.
    read_common_properties();
    container_.register_control(*this);
}

Control::~Control()
{
    // By now the derived part is gone, so no further tick may arrive.
    stop_timer();
    container_.unregister_control(*this);
}

Form& Control::form() const
{
    return container_.form();
}

Properties& Control::properties() const
{
    return container_.properties();
}

Listener* Control::next_listener() const
{
    return &container_;
}

// Re-sorts the container's children, whose order decides both painting and hit testing.
void Control::set_z_order(int z_order)
{
    z_order_ = z_order;
    container_.sort_by_z_order();
}

bool Control::less_z_order(const Control* a, const Control* b)
{
    return a->z_order_ < b->z_order_;
}

bool Control::less_tab_order(const Control* a, const Control* b)
{
    return a->tab_order_ < b->tab_order_;
}

bool Control::is_visible() const
{
    return visible_ && container_.is_visible();
}

bool Control::is_enabled() const
{
    return enabled_ && container_.is_enabled();
}

void Control::set_visible(bool visible)
{
    const bool was_visible = is_visible();
    visible_ = visible;
    if (visible != was_visible) {
        on_visible_changed(is_visible());
        // Goes to the form directly, because invalidate() does nothing for a hidden control, and
        // the area it has just left needs repainting.
        form().invalidate(position_, size_);
    }

    // visible_ is already updated, so focus_next no longer picks this control. One that appears
    // takes the focus only if no other control has it.
    if (!visible_)
        give_up_focus();
    else if (enabled_ && can_focus() && !container_.focused())
        container_.set_focus(this);
}

void Control::set_enabled(bool enabled)
{
    // Compares the effective state: inside a disabled container, changing the own flag repaints
    // nothing and notifies no one.
    const bool was_enabled = is_enabled();
    enabled_ = enabled;
    if (is_enabled() != was_enabled) {
        invalidate();

        // A panel ends the press that is going on inside it, which may raise an event.
        const WeakRef self = this;
        on_enabled_changed(is_enabled());
        if (!self)
            return;
    }

    if (!enabled_)
        give_up_focus();
}

// A control that is hidden by its own flag stays hidden whatever the container does, so it hears
// nothing.
void Control::container_visible_changed(bool visible)
{
    if (visible_)
        on_visible_changed(visible);
}

void Control::container_enabled_changed(bool enabled)
{
    if (enabled_) {
        invalidate();
        on_enabled_changed(enabled);
    }
}

void Control::set_want_focus(bool want_focus)
{
    want_focus_ = want_focus;
    if (!can_focus())
        give_up_focus();
}

bool Control::has_focus() const
{
    return container_.is_focused(*this);
}

void Control::request_focus()
{
    // Setting the focus runs handlers that may destroy the container, and this control with it, so
    // no member is touched afterwards.
    const WeakRef container = &container_;
    container->set_focus(this);
    if (container)
        container->on_focus_request();
}

// Relies on the caller having made this control unable to take the focus; otherwise focus_next
// could come back to it. If no other control qualifies, the container is left without a focused
// one.
void Control::give_up_focus()
{
    if (container_.focused() == this)
        container_.focus_next();
}

void Control::set_rect(Point position, Point size)
{
    if (position == position_ && size == size_)
        return;

    // Once for the old area and once for the new, as invalidate() uses the current position and
    // size.
    invalidate();
    position_ = position;
    size_ = size;
    invalidate();
}

void Control::paint(Canvas& canvas, Point /*dirty_origin*/, Point /*dirty_size*/)
{
    if (has_focus())
        focus_picture_.draw(canvas, position_, size_);
}

void Control::invalidate()
{
    if (is_visible())
        form().invalidate(position_, size_);
}

bool Control::hit_test(Point point) const
{
    return make_rect(position_, size_).contains({point.x, point.y});
}

bool Control::is_hovered() const
{
    return container_.hover() == this;
}

// A control has one timer at most, so starting again replaces the one that runs.
void Control::start_timer(double seconds)
{
    stop_timer();
    timer_id_ = form().start_timer(seconds);
}

void Control::stop_timer()
{
    // The id is cleared before the form is called, so a late tick with the old id no longer
    // matches in on_timer.
    form().stop_timer(std::exchange(timer_id_, 0));
}

// The container passes each tick to all its controls, and the id picks out the one it is for.
void Control::on_timer(int timer_id)
{
    if (timer_id == timer_id_)
        on_timer_elapsed();
}

void Control::refresh_skin()
{
    read_common_properties();
}

// Runs at construction and at each skin refresh. Anchors and tab order fall back to fixed
// defaults, so a skin that leaves them out resets them. Visibility, enabling, gestures, z-order
// and wanting the focus fall back to their present values, which keeps what the program has set.
// Without a skin nothing is read at all.
void Control::read_common_properties()
{
    if (mode_ == ControlMode::NoSkin)
        return;

    cursor_ = get_cursor(u"Cursor");
    // A missing or unknown anchor name counts as MinSide.
    anchor_x_ = parse_anchor(get_string(u"AnchorX")).value_or(Anchor::MinSide);
    anchor_y_ = parse_anchor(get_string(u"AnchorY")).value_or(Anchor::MinSide);
    focus_picture_ = get_picture(u"Focus");
    tab_order_ = get_int(u"TabOrder", 0);
    skin_position_ = get_point(u"Position");
    skin_size_ = get_point(u"Size");
    // Set through the setters, not the fields, so that repainting and the focus follow.
    set_visible(get_flag(u"Visible", visible_));
    set_enabled(get_flag(u"Enabled", enabled_));
    gestures_ = get_flag(u"Gestures", gestures_);
    // Written without sorting the container: register_control places a new control by it, and
    // Container::refresh_skin sorts once after all have been read.
    z_order_ = get_int(u"ZOrder", z_order_);
    set_want_focus(get_flag(u"WantFocus", want_focus_));
}

// Together with skin_name this is the address of every property lookup. A control made by kind
// uses an empty form name and its kind; others use the container's form and their id.
std::u16string_view Control::skin_form() const
{
    return mode_ == ControlMode::Kind ? std::u16string_view() : container_.form_name();
}

std::u16string_view Control::skin_name() const
{
    return mode_ == ControlMode::Kind ? kind_ : id_;
}

int Control::get_int(std::u16string_view property, int fallback) const
{
    return properties().get_int(skin_form(), skin_name(), property, fallback);
}

bool Control::get_flag(std::u16string_view property, bool fallback) const
{
    // The fallback passes through as 0 or 1, and any number but 0 counts as true, so 2 and -1 do
    // too.
    return get_int(property, fallback) != 0;
}

int Control::get_scaled_int(std::u16string_view property, int fallback) const
{
    return clamp_coordinate(
        properties().get_scaled_int(skin_form(), skin_name(), property, fallback));
}

Point Control::get_point(std::u16string_view property, Point fallback) const
{
    return clamp_coordinates(properties().get_point(skin_form(), skin_name(), property, fallback));
}

Color Control::get_color(std::u16string_view property, Color fallback) const
{
    return properties().get_color(skin_form(), skin_name(), property, fallback);
}

std::u16string Control::get_string(std::u16string_view property, std::u16string_view fallback) const
{
    return properties().get_string(skin_form(), skin_name(), property, fallback);
}

Cursor Control::get_cursor(std::u16string_view property, const Cursor& fallback) const
{
    return properties().get_cursor(skin_form(), skin_name(), property, fallback);
}

Picture Control::get_picture(std::u16string_view property, const Picture& fallback) const
{
    return properties().get_picture(skin_form(), skin_name(), property, fallback);
}

Font Control::get_font(std::u16string_view property, const Font& fallback) const
{
    return properties().get_font(skin_form(), skin_name(), property, fallback);
}

std::u16string Control::translate(std::u16string_view key, std::u16string_view fallback) const
{
    return properties().translate_or(key, fallback);
}

} // namespace skinner

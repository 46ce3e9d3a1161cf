/*
 * Keeps a form's controls in z-order, lays them out by their anchors, and passes painting,
 * visibility, enabling and timers on to them. Controls enter and leave through register_control
 * and unregister_control, which their own constructor and destructor call, so children_ holds
 * plain pointers, while skin_controls_ owns the automatic ones among them. Loops that call into
 * controls go through for_each_child, because a handler may destroy others on the way.
 */
#include "skinner/form/container.h"

#include "base/fatal_error.h"
#include "skinner/form/control_factory.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/skin/properties.h"

#include <algorithm>
#include <utility>

namespace skinner {
namespace {

// A template may list a panel of its own template, or several. The automatic controls beyond these
// limits are left out.
constexpr int max_panel_depth = 8;
constexpr int max_skin_controls_in_form = 1000;

} // namespace

Container::Container(Form& form, Properties& properties, std::u16string_view form_name,
                     Listener* listener)
    : form_(form)
    , properties_(properties)
    , form_name_(form_name)
    , listener_(listener)
{
    // The design size stands in until the first set_rect, so controls that register earlier are
    // laid out as the skin drew them.
    read_size();
    size_ = design_size_;
}

// The flags are copied straight into the fields, as there are no children yet to be told. The
// nested container shares the outermost one's count of automatic controls, and so must not outlive
// it.
Container::Container(Control& panel, std::u16string_view form_name)
    : Container(panel.form(), panel.properties(), form_name, &panel)
{
    depth_ = panel.container().depth_ + 1;
    outermost_ = panel.container().outermost_;
    visible_ = panel.is_visible();
    enabled_ = panel.is_enabled();
}

Container::~Container()
{
    // Each control that dies unregisters itself here and lowers the outermost container's count,
    // so this has to happen while the members are still alive.
    delete_skin_controls();
}

int Container::get_form_int(std::u16string_view property, int fallback) const
{
    return properties_.get_form_int(form_name_, property, fallback);
}

Point Container::get_form_point(std::u16string_view property, Point fallback) const
{
    return clamp_coordinates(properties_.get_form_point(form_name_, property, fallback));
}

Picture Container::get_form_picture(std::u16string_view property, const Picture& fallback) const
{
    return properties_.get_form_picture(form_name_, property, fallback);
}

void Container::read_size()
{
    if (form_name_.empty())
        return;

    design_size_ = get_form_point(u"Size");
    if (is_smartphone())
        design_size_ = get_form_point(u"SizeNoButtons", design_size_);
}

void Container::create_skin_controls()
{
    // The outermost container has depth 0, so those at depths 0 to 8 are filled and a ninth nested
    // panel stays empty. This is what ends a template that lists itself.
    if (form_name_.empty() || depth_ > max_panel_depth)
        return;

    // A reference, so that whatever nested panels add to the count meanwhile is seen by the loop's
    // next test.
    int& controls_in_form = outermost_->skin_control_count_;
    const int count = properties_.auto_control_count(form_name_);
    for (int i = 0; i < count && controls_in_form < max_skin_controls_in_form; ++i) {
        const AutoControl entry = properties_.auto_control(form_name_, i);
        if (auto control = create_auto_control(entry.class_name, *this, entry.id)) {
            skin_controls_.push_back(std::move(control));
            ++controls_in_form;
        }
    }
}

void Container::delete_skin_controls()
{
    while (!skin_controls_.empty()) {
        skin_controls_.pop_back();
        --outermost_->skin_control_count_;
    }
}

void Container::refresh_skin()
{
    // The automatic controls are made anew, so the one that has the focus is known by its id.
    const std::u16string focused_id = focused_ ? focused_->id() : std::u16string();
    // Destroying the focused control also clears focused_, through unregister_control.
    delete_skin_controls();
    read_size();
    create_skin_controls();
    for_each_child([](Control& child) { child.refresh_skin(); });
    // Controls read their z-order straight into the field when they refresh, which leaves
    // children_ unsorted until now.
    sort_by_z_order();

    // Controls without an id cannot be found again, so they do not get the focus back this way.
    Control* const again = focused_id.empty() ? nullptr : find_control(focused_id);
    if (again && again->can_focus() && again->is_visible() && again->is_enabled())
        set_focus(again);
}

// Runs inside Control's constructor, when the overrides of a derived class are not in effect yet.
// Ids must be unique within the container, but any number of controls may have none.
void Container::register_control(Control& control)
{
    if (!control.id().empty() && find_control(control.id())) {
        os::fatal_error(u"Container::register_control",
                        u"control with id {" + control.id() + u"} already exists in container");
    }

    // Among controls of one z-order the newest is the lowest.
    const auto place = std::ranges::find_if(
        children_, [&](const Control* child) { return child->z_order() >= control.z_order(); });
    // With z-orders 0, 5, 5, 9 a new 5 goes in before the first 5, below both.
    children_.insert(place, &control);
    layout_control(control);
}

// Drops every pointer to the control without telling it, since it is being destroyed. If it held a
// press, that press is over, and the releases still to come find no capture.
void Container::unregister_control(Control& control)
{
    if (focused_ == &control)
        focused_ = nullptr;
    if (hover_ == &control)
        hover_ = nullptr;
    if (capture_ == &control) {
        capture_ = nullptr;
        pressed_ = {};
    }
    std::erase(children_, &control);
}

Control* Container::find_control(std::u16string_view id) const
{
    const auto found =
        std::ranges::find_if(children_, [&](const Control* child) { return child->id() == id; });
    return found == children_.end() ? nullptr : *found;
}

void Container::sort_by_z_order()
{
    std::ranges::stable_sort(children_, Control::less_z_order);
}

void Container::set_rect(Point origin, Point size)
{
    set_rect_no_layout(origin, size);
    for_each_child([this](Control& child) { layout_control(child); });
}

void Container::set_rect_no_layout(Point origin, Point size)
{
    origin_ = origin;
    size_ = size;
}

// Starts from the skin's position and size each time, not from the current ones, so repeated
// resizing adds up no rounding errors.
void Container::layout_control(Control& control)
{
    const Point position = control.skin_position();
    const Point size = control.skin_size();
    const Span x =
        anchor_span(control.anchor_x(), {position.x, size.x}, design_size_.x, {origin_.x, size_.x});
    const Span y =
        anchor_span(control.anchor_y(), {position.y, size.y}, design_size_.y, {origin_.y, size_.y});
    control.set_rect({x.position, y.position}, {x.length, y.length});
}

Point Container::preferred_size() const
{
    Point size = design_size_;
    for (const Control* child : children_) {
        // The space around the child stays as designed: in a form 200 wide, a child designed at
        // 150 that prefers 180 asks for 230. Only a control anchored to both sides of an axis can
        // widen that axis.
        const Point needed = design_size_ - child->skin_size() + child->preferred_size();
        if (child->anchor_x() == Anchor::BothSide)
            size.x = std::max(size.x, needed.x);
        if (child->anchor_y() == Anchor::BothSide)
            size.y = std::max(size.y, needed.y);
    }
    return clamp_coordinates(size);
}

void Container::paint_children(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    const RECT dirty = make_rect(dirty_origin, dirty_size);
    for_each_child([&](Control& child) {
        const RECT area = make_rect(child.position(), child.size());
        if (child.is_visible() && !platform::intersection(area, dirty).empty())
            child.paint(canvas, dirty_origin, dirty_size);
    });
}

void Container::set_visible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        for_each_child([=](Control& child) { child.container_visible_changed(visible); });
}

void Container::set_enabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) == enabled)
        return;

    // Ending the press calls release handlers, which may destroy this container. By then enabled_
    // is already false, so the handlers see the new state.
    const WeakRef self = this;
    if (!enabled)
        cancel_press();
    if (self)
        for_each_child([=](Control& child) { child.container_enabled_changed(enabled); });
}

void Container::on_timer(int timer_id)
{
    for_each_child([=](Control& child) { child.on_timer(timer_id); });
}

} // namespace skinner

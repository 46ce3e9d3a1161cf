#include "skinner/controls/control_button_base.h"

#include "skinner/draw/text.h"

#include <utility>

namespace skinner {

ControlButtonBase::ControlButtonBase(Container& container, std::u16string_view name,
                                     ControlMode mode)
    : Control(container, name, mode)
    , impl_(std::make_unique<ControlButtonImpl>(*this, Presence::Focusable))
{
    read_properties();
}

void ControlButtonBase::renew_impl()
{
    // The old one goes first, or it would hide the Done button that the new one shows. Both may
    // send messages to the form, so a plain one stands in meanwhile.
    impl_ = std::make_unique<ControlButtonImpl>(*this, Presence::None);
    impl_ = create_impl();
    set_want_focus(want_focus());
}

void ControlButtonBase::refresh_skin()
{
    Control::refresh_skin();
    read_properties();
}

void ControlButtonBase::read_properties()
{
    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    looks_ = read_state_looks(*this);
    text_ = get_string(u"Text", text_);
    h_alignment_ = parse_h_alignment(get_string(u"HAlignment")).value_or(HAlignment::Center);
    v_alignment_ = parse_v_alignment(get_string(u"VAlignment")).value_or(VAlignment::Center);
    action_ = parse_button_action(get_string(u"Action")).value_or(action_);
}

void ControlButtonBase::set_text(std::u16string_view text)
{
    if (text == text_)
        return;

    text_ = text;
    impl_->on_text_changed(text_);
    invalidate();
}

void ControlButtonBase::click(const ClickEvent& event)
{
    impl_->on_click(event);
    on_click(*this, event);
}

void ControlButtonBase::perform_click()
{
    if (is_enabled())
        click({.double_tap = false, .point = (position() * 2 + size()) / 2});
}

void ControlButtonBase::on_command(std::u16string_view name)
{
    if (name == id())
        perform_click();
}

bool ControlButtonBase::can_focus() const
{
    return want_focus() && impl_->is_focusable();
}

void ControlButtonBase::on_focus_lost()
{
    key_pressed_ = false;
    Control::on_focus_lost();
}

void ControlButtonBase::on_visible_changed(bool visible)
{
    impl_->on_visible_changed(visible);
}

void ControlButtonBase::on_enabled_changed(bool enabled)
{
    impl_->on_enabled_changed(enabled);
}

const Look& ControlButtonBase::current_look() const
{
    if (!is_enabled())
        return looks().disabled;
    if (is_pressed())
        return looks().pressed;
    return is_hovered() ? looks().highlighted : looks().normal;
}

void ControlButtonBase::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    if (!impl_->is_drawn())
        return;

    const Look& look = current_look();
    look.picture.draw(canvas, position(), size());
    Control::paint(canvas, dirty_origin, dirty_size);
    draw_text(look.font, canvas, look.color, text_, position() + border_min_,
              size() - border_min_ - border_max_, h_alignment_, v_alignment_);
}

bool ControlButtonBase::hit_test(Point point) const
{
    if (!impl_->is_drawn() || !Control::hit_test(point))
        return false;

    const Picture& picture = current_look().picture;
    return !picture.image() || picture.hit_test(point, position(), size());
}

void ControlButtonBase::on_left_down(Point /*point*/, bool /*double_tap*/)
{
    pen_pressed_ = true;
    invalidate();
}

void ControlButtonBase::on_left_up(Point point, bool double_tap)
{
    const bool was_only_press = std::exchange(pen_pressed_, false) && !key_pressed_;
    invalidate();

    // The pen stays with a button that something hides in the middle of the press, but a hidden
    // button does not click.
    if (was_only_press && is_visible() && is_enabled() && hit_test(point))
        click({double_tap, point});
}

bool ControlButtonBase::on_key_down(KeyCode key)
{
    if (key != action_key())
        return false;

    key_pressed_ = true;
    invalidate();
    return true;
}

bool ControlButtonBase::on_key_up(KeyCode key)
{
    if (key != action_key())
        return false;

    const bool was_only_press = std::exchange(key_pressed_, false) && !pen_pressed_;
    invalidate();
    if (was_only_press)
        perform_click();
    return true;
}

} // namespace skinner

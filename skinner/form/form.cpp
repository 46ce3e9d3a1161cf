#include "skinner/form/form.h"

#include "base/fatal_error.h"
#include "base/log.h"
#include "base/stopwatch.h"
#include "base/text.h"
#include "platform/shell/input_panel.h"
#include "platform/shell/message_box.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/form/form_impl.h"
#include "skinner/form/message_pump.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace skinner {
namespace {

std::vector<Form*> live_forms;
WeakRef<Form> innermost_modal_form;
int next_timer_id = 1;

// Keeps the user out of every other form for as long as a dialog runs.
class DisabledForms : liba::Nocopy {
public:
    explicit DisabledForms(const Form& dialog)
    {
        for (Form* form : live_forms) {
            if (form != &dialog && IsWindowEnabled(form->window()))
                forms_.emplace_back(form);
        }
        enable(false);
    }

    ~DisabledForms() { enable(true); }

private:
    void enable(bool enabled)
    {
        for (const auto& form : forms_) {
            if (form)
                EnableWindow(form->window(), enabled);
        }
    }

    std::vector<WeakRef<Form>> forms_;
};

void log_modal_step(int step)
{
    os::get_log() << liba::seconds_since_start() << " Form::do_modal: " << step << "\n";
}

// What the placing of a window looks at, along one axis.
struct Surroundings {
    Span current;
    Span wanted;
    Span work_area;
    Span owner;
};

Span centered(int length, Span within)
{
    return {within.position + (within.length - length) / 2, length};
}

Span place(StartPosition start, const Surroundings& axis)
{
    const int length = axis.wanted.length;
    switch (start) {
    case StartPosition::AsInSkin:
        return axis.wanted;
    case StartPosition::CenterOfWorkArea:
        return centered(length, axis.work_area);
    case StartPosition::CenterOfOwner:
        return centered(length, axis.owner);
    case StartPosition::FillWorkArea:
        return {axis.work_area.position, std::max(length, axis.work_area.length)};
    case StartPosition::NearEdge:
        return {axis.work_area.position, length};
    case StartPosition::FarEdge:
        return {axis.work_area.position + axis.work_area.length - length, length};
    default:
        return {axis.current.position, std::max(length, axis.current.length)};
    }
}

} // namespace

Form::Form(Form* owner, Properties& properties, std::u16string_view form_name, Listener* listener)
    : Container(*this, properties, form_name, listener)
    , owner_(owner)
    , menu_(*this)
    , impl_(std::make_unique<FormImpl>(*this, owner))
{
    live_forms.push_back(this);
    properties.add_observer(*this);
    read_properties();
    create_skin_controls();
}

Form::~Form()
{
    std::erase(live_forms, this);
    properties().remove_observer(*this);

    // They take themselves out of the menu and off the window, so they go while those are there.
    delete_skin_controls();
}

const std::vector<Form*>& Form::forms()
{
    return live_forms;
}

Form* Form::modal_form()
{
    return innermost_modal_form.get();
}

void Form::message_box(const Form* form, std::u16string_view caption, std::u16string_view text)
{
    MessageBoxW(form ? form->window() : nullptr, text, caption, MB_OK);
}

HWND Form::window() const
{
    return impl_->window();
}

void Form::do_modal()
{
    const WeakRef<Form> outer = std::exchange(innermost_modal_form, this);
    modal_running_ = true;
    log_modal_step(1);
    log_modal_step(2);
    set_active(true);
    log_modal_step(3);

    run_modal_loop();
    if (owner_ && IsWindowVisible(owner_->window()))
        owner_->impl_->bring_to_front();

    set_active(false);
    modal_running_ = false;
    innermost_modal_form = outer;
    if (outer)
        outer->refresh_menu();
}

void Form::run_modal_loop()
{
    std::optional<DisabledForms> others;
    if (owner_)
        others.emplace(*this);

    if (has_menu_main())
        impl_->menu_impl().update();

    // The loop looks at its own form and not at a message, which any inner loop might take.
    MSG message;
    while (impl_->is_open() && GetMessageW(message))
        pump_message(message);
}

void Form::close()
{
    os::get_log() << "Form WM_CLOSE sent\n";
    SendMessageW(window(), WM_CLOSE);
}

int Form::start_timer(double seconds)
{
    SetTimer(window(), next_timer_id, std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    return next_timer_id++;
}

void Form::stop_timer(int timer_id)
{
    if (timer_id != 0)
        KillTimer(window(), timer_id);
}

void Form::refresh_skin()
{
    Container::refresh_skin();
    read_properties();
    relayout();
}

void Form::read_properties()
{
    background_ = get_form_picture(u"Background");
    start_position_ = get_form_int(u"StartPosition", start_position_);
    start_position_x_ = StartPosition{get_form_int(u"StartPositionX", start_position_)};
    start_position_y_ = StartPosition{get_form_int(u"StartPositionY", start_position_)};
    default_font_.assign_spec(u"14 1 0 0 Tahoma");
    place_window();
    invalidate_all();
    menu_.refresh();
}

void Form::place_window()
{
    if (start_position_x_ == StartPosition::NotPlaced ||
        start_position_y_ == StartPosition::NotPlaced || size() == Point{})
        return;

    const Point position = window_position();
    const Point skin_position = get_form_point(u"Position");
    const Point wanted_size = preferred_size();
    const WorkArea work = work_area(InputPanel::Avoided);
    const WorkArea owner = owner_ ? WorkArea{owner_->window_position(), owner_->size()} : work;
    const auto along = [&](int Point::*axis) {
        return Surroundings{.current = {position.*axis, size().*axis},
                            .wanted = {skin_position.*axis, wanted_size.*axis},
                            .work_area = {work.origin.*axis, work.size.*axis},
                            .owner = {owner.origin.*axis, owner.size.*axis}};
    };

    const Span x = place(start_position_x_, along(&Point::x));
    const Span y = place(start_position_y_, along(&Point::y));
    move_window({x.position, y.position}, {x.length, y.length});
}

Point Form::window_position() const
{
    const RECT area = GetWindowRect(window());
    return {area.left, area.top};
}

void Form::move_window(Point position, Point size)
{
    MoveWindow(window(), position.x, position.y, size.x, size.y);
}

void Form::invalidate(Point origin, Point size)
{
    impl_->painter().invalidate(origin, size);
}

void Form::invalidate_all()
{
    impl_->painter().invalidate_all();
}

void Form::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    paint_children(canvas, dirty_origin, dirty_size);
}

void Form::set_sip_visible(bool visible)
{
    if (!is_smartphone())
        SHSipPreference(window(), visible ? SIP_UP : SIP_DOWN);
}

void Form::on_command_line(std::u16string_view /*command_line*/)
{
    impl_->bring_to_front();
}

void Form::on_picture_failed_to_load(const Picture& picture)
{
    if (!owner_) {
        std::u16string text;
        if (picture.image()) {
            const ImageKey& key = picture.key();
            text = u"name=" + key.name + u"\nscale=" + liba::format_int(key.scale) +
                   u"\nbase_path=" + key.archive_path;
        }
        message_box(this, properties().translate_or(u"on_picture_failed_to_load", u"Out of memory"),
                    text);
    }

    if (modal_running_)
        close();
    if (owner_)
        owner_->on_picture_failed_to_load(picture);
}

void Form::register_menu_main(Control& control)
{
    if (menu_main_)
        os::fatal_error(u"Form::register_menu_main", u"Menu main is already exists");
    menu_main_ = &control;
    menu_.refresh();
}

void Form::unregister_menu_main(Control& control)
{
    if (menu_main_ != &control)
        os::fatal_error(u"Form::unregister_menu_main", u"Menus do not match");
    menu_main_ = nullptr;
    menu_.refresh();
}

void Form::refresh_menu()
{
    if (menu_main_) {
        impl_->menu_impl().invalidate();
        menu_main_->invalidate();
    }
}

} // namespace skinner

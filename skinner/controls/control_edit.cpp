#include "skinner/controls/control_edit.h"

#include "base/clipboard.h"
#include "base/log.h"
#include "skinner/controls/control_edit_native_impl.h"
#include "skinner/controls/state_looks.h"
#include "skinner/form/device_capabilities.h"
#include "skinner/form/form.h"
#include "skinner/menu/popup_menu.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace skinner {
namespace {

constexpr double blink_tick_seconds = 0.05;
constexpr int blink_period_ticks = 10;
constexpr int unit_size = sizeof(char16_t);

constexpr std::u16string_view cut_command = u"menuCut";
constexpr std::u16string_view copy_command = u"menuCopy";
constexpr std::u16string_view paste_command = u"menuPaste";
constexpr std::u16string_view delete_command = u"menuDelete";
constexpr std::u16string_view select_all_command = u"menuSelectAll";

std::optional<std::u16string> first_clipboard_line()
{
    const os::ClipboardReader reader(os::ClipboardFormat::UnicodeText);
    if (reader.size() < unit_size || reader.size() % unit_size != 0)
        return std::nullopt;
    std::u16string text(reader.size() / unit_size - 1, 0);
    std::memcpy(text.data(), reader.data(), text.size() * unit_size);
    text.erase(std::ranges::find_if(text, [](char16_t unit) { return unit < u' '; }), text.end());
    return text;
}

} // namespace

ControlEdit::ControlEdit(Container& container, std::u16string_view name, ControlMode mode)
    : Control(container, name, mode)
{
    content_.assign(get_string(u"Text"));
    start_timer(blink_tick_seconds);
    read_properties();
}

void ControlEdit::refresh_skin()
{
    Control::refresh_skin();
    read_properties();

    // A native box has been replaced, and whoever was typing in it wants to go on.
    if (has_focus() && GetForegroundWindow() == form().window())
        impl_->restore_native_focus();
}

void ControlEdit::read_properties()
{
    // Where the device's box edits the text, the selection is its own until the box goes.
    if (const auto selection = impl_ ? impl_->selection() : std::nullopt)
        content_.select(selection->first, selection->second);

    // The old window goes first. A plain object answers the messages that this causes.
    impl_ = std::make_unique<ControlEditImpl>();

    border_min_ = get_point(u"BorderMin");
    border_max_ = get_point(u"BorderMax", border_min_);
    input_mode_ = get_string(u"InputMode", input_mode_);
    normal_ = read_look(*this, u"Normal");
    highlighted_ = {get_picture(u"Highlighted", normal_.picture), normal_.font, normal_.color};
    disabled_ = read_look(*this, u"Disabled", normal_);
    read_only_look_ = read_look(*this, u"Readonly", disabled_);
    selection_picture_ = get_picture(u"Selection");
    selection_color_ = get_color(u"Selection", normal_.color);
    read_only_ = get_flag(u"Readonly", read_only_);

    // An empty string gives its terminating zero.
    password_char_ = get_string(u"PasswordChar", {&password_char_, 1})[0];

    impl_ = create_impl();
    impl_->set_rect(position(), size());
    impl_->set_input_mode(input_mode_);
    impl_->set_read_only(read_only_);
    impl_->set_text(text());
    impl_->set_selection(anchor(), caret());
    impl_->set_visible(is_visible());
}

std::unique_ptr<ControlEditImpl> ControlEdit::create_impl()
{
    if (is_smartphone())
        return std::make_unique<ControlEditNativeImpl>(*this);
    return std::make_unique<ControlEditImpl>();
}

void ControlEdit::set_rect(Point position, Point size)
{
    impl_->set_rect(position, size);
    Control::set_rect(position, size);
}

std::u16string_view ControlEdit::loggable(std::u16string_view text) const
{
    return is_password() ? std::u16string_view() : text;
}

void ControlEdit::set_text(std::u16string_view text)
{
    if (text == content_.text())
        return;
    content_.select_all();
    replace_selection(text);
}

void ControlEdit::set_selection(int anchor, int caret)
{
    content_.select(anchor, caret);
    impl_->set_selection(content_.anchor(), content_.caret());
    invalidate();
}

void ControlEdit::replace_selection(std::u16string_view text)
{
    invalidate();
    if (content_.replace_selection(text)) {
        impl_->set_text(content_.text());
        text_changed();
    }
}

void ControlEdit::copy_selection() const
{
    const std::u16string text(content_.selection());
    const int size = static_cast<int>(text.size() + 1) * unit_size;
    os::ClipboardWriter writer(os::ClipboardFormat::UnicodeText, size, true);
    if (writer.is_valid())
        std::memcpy(writer.data(), text.c_str(), size);
}

void ControlEdit::paste()
{
    if (const std::optional<std::u16string> line = first_clipboard_line())
        replace_selection(*line);
}

const Look& ControlEdit::state_look() const
{
    if (read_only_)
        return read_only_look_;
    if (!is_enabled())
        return disabled_;
    return is_hovered() ? highlighted_ : normal_;
}

EditView ControlEdit::view() const
{
    return EditView(content_, password_char_, state_look().font, position() + border_min_,
                    size() - border_min_ - border_max_, scroll_);
}

void ControlEdit::paint(Canvas& canvas, Point dirty_origin, Point dirty_size)
{
    if (impl_->draws_itself()) {
        state_look().picture.draw(canvas, position(), size());
        draw_text(canvas, state_look().color);
    }
    Control::paint(canvas, dirty_origin, dirty_size);
}

void ControlEdit::draw_text(Canvas& canvas, Color color)
{
    EditView shown = view();
    scroll_ = shown.scroll_to_caret();
    shown.draw_selection(canvas, selection_picture_,
                         !pen_selecting_ && is_caret_lit() && has_focus());
    shown.draw_text(canvas, color, selection_color_);
}

bool ControlEdit::is_caret_lit() const
{
    return blink_tick_ < blink_period_ticks / 2;
}

void ControlEdit::restart_blink()
{
    blink_tick_ = 0;
    invalidate();
}

void ControlEdit::on_timer_elapsed()
{
    if (!impl_->draws_itself() || !has_focus())
        return;
    const bool was_lit = is_caret_lit();
    blink_tick_ = (blink_tick_ + 1) % blink_period_ticks;
    if (is_caret_lit() != was_lit)
        invalidate();
}

void ControlEdit::on_focus_gained()
{
    if (is_enabled() && !read_only_)
        form().set_sip_visible(true);
    Control::on_focus_gained();
    impl_->on_focus_gained();
}

void ControlEdit::on_focus_lost()
{
    restart_blink();
    form().set_sip_visible(false);
    impl_->on_focus_lost();
}

bool ControlEdit::hit_test(Point point) const
{
    return impl_->draws_itself() && state_look().picture.hit_test(point, position(), size());
}

void ControlEdit::on_left_down(Point point, bool double_tap)
{
    pen_selecting_ = true;
    press_point_ = point;
    const int place = caret_index_at(point);
    if (double_tap)
        content_.select_word(place);
    else
        content_.select(place, place);
    invalidate();
}

void ControlEdit::on_pen_move(Point point)
{
    if (pen_selecting_)
        set_selection(anchor(), caret_index_at(point));
}

void ControlEdit::on_left_up(Point point, bool double_tap)
{
    if (!std::exchange(pen_selecting_, false))
        return;

    // A pen that has not moved keeps the word that its double tap has selected.
    if (point != press_point_)
        set_selection(anchor(), caret_index_at(point));
    restart_blink();
    click({double_tap, point});
}

bool ControlEdit::on_char(std::u16string_view text)
{
    if (!impl_->draws_itself())
        return false;
    os::get_log() << "on_text" << loggable(text) << "\n";
    if (read_only_)
        return false;
    if (pen_selecting_)
        return true;

    if (text.empty()) {
        set_text({});
    } else {
        restart_blink();
        replace_selection(text);
    }
    return true;
}

bool ControlEdit::on_key_down(KeyCode key)
{
    if (!impl_->draws_itself() || pen_selecting_)
        return false;
    if (key == KeyCode::Apps) {
        show_context_menu(view().caret_point());
        return true;
    }
    return on_movement_key(key) || on_editing_key(key);
}

bool ControlEdit::on_movement_key(KeyCode key)
{
    const bool by_word = key_state(KeyCode::Ctrl);
    if (key == KeyCode::Left)
        move_caret(by_word ? content_.previous_word(caret()) : content_.previous(caret()));
    else if (key == KeyCode::Right)
        move_caret(by_word ? content_.next_word(caret()) : content_.next(caret()));
    else if (key == KeyCode::Home)
        move_caret(0);
    else if (key == KeyCode::End)
        move_caret(content_.length());
    else
        return false;
    return true;
}

void ControlEdit::move_caret(int place)
{
    content_.select(key_state(KeyCode::Shift) ? anchor() : place, place);
    restart_blink();
}

bool ControlEdit::on_editing_key(KeyCode key)
{
    const bool ctrl = key_state(KeyCode::Ctrl);
    const bool shift = key_state(KeyCode::Shift);
    if (ctrl && (key == KeyCode::C || key == KeyCode::Insert))
        user_copy();
    else if ((ctrl && key == KeyCode::V) || (shift && key == KeyCode::Insert))
        user_paste();
    else if ((ctrl && key == KeyCode::X) || (shift && key == KeyCode::Delete))
        user_cut();
    else if (key == KeyCode::Delete)
        user_delete(content_.next(caret()));
    else if (key == KeyCode::Backspace)
        user_delete(content_.previous(caret()));
    else
        return false;
    return true;
}

void ControlEdit::show_context_menu(Point point)
{
    MenuEntry menu;
    const auto add = [&](std::u16string_view command, std::u16string_view caption, bool enabled) {
        menu.children.emplace_back(command, translate(command, caption)).enabled = enabled;
    };
    const bool selected = content_.has_selection();
    add(cut_command, u"Cut", selected && !read_only_ && !is_password());
    add(copy_command, u"Copy", selected && !is_password());
    add(paste_command, u"Paste", !read_only_);
    add(delete_command, u"Delete", selected && !read_only_);
    menu.mark_last_separator();
    add(select_all_command, u"Select All", content_.selection() != text());

    const WeakRef<Control> self(this);
    const std::u16string chosen = track_popup_menu(form(), menu, point).name;
    if (!self)
        return;
    if (chosen == cut_command)
        user_cut();
    else if (chosen == copy_command)
        user_copy();
    else if (chosen == paste_command)
        user_paste();
    else if (chosen == delete_command)
        user_delete(caret());
    else if (chosen == select_all_command)
        set_selection(0, content_.length());
}

void ControlEdit::user_cut()
{
    if (read_only_ || is_password())
        return;
    copy_selection();
    delete_selection();
}

void ControlEdit::user_copy()
{
    if (!is_password())
        copy_selection();
}

void ControlEdit::user_paste()
{
    if (!read_only_)
        paste();
}

void ControlEdit::user_delete(int end_without_selection)
{
    if (read_only_)
        return;
    if (!content_.has_selection())
        content_.select(caret(), end_without_selection);
    delete_selection();
}

} // namespace skinner

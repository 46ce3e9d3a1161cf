#pragma once

#include "skinner/controls/control_edit_impl.h"
#include "skinner/controls/edit_text.h"
#include "skinner/controls/edit_view.h"
#include "skinner/draw/look.h"
#include "skinner/form/control.h"

#include <memory>
#include <string>
#include <string_view>

namespace skinner {

// A field for one line of text. On a Pocket PC it does the editing itself; on a Smartphone the
// system's edit box lies over it. Every change of the text raises on_text_changed once.
class ControlEdit : public Control {
public:
    ControlEdit(Container& container, std::u16string_view name, ControlMode mode = ControlMode::Id);

    const std::u16string& text() const { return content_.text(); }

    // The caret ends behind a new text.
    void set_text(std::u16string_view text);

    // The selection runs from the anchor to the caret. Both count UTF-16 units, and are kept within
    // the text and out of surrogate pairs.
    int anchor() const { return content_.anchor(); }
    int caret() const { return content_.caret(); }
    void set_selection(int anchor, int caret);
    int caret_index_at(Point point) const { return view().place_at(point); }

    void delete_selection() { replace_selection({}); }
    void replace_selection(std::u16string_view text);
    void copy_selection() const;

    // Takes the first line of the clipboard's text.
    void paste();

    bool is_password() const { return password_char_ != 0; }

    void set_rect(Point position, Point size) override;
    void refresh_skin() override;
    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    void on_visible_changed(bool visible) override { impl_->set_visible(visible); }
    void on_timer_elapsed() override;

    bool restore_native_focus() override { return impl_->restore_native_focus(); }
    void on_focus_gained() override;
    void on_focus_lost() override;

    bool hit_test(Point point) const override;
    bool wants_gestures(Point /*point*/) const override { return true; }
    void on_pen_move(Point point) override;
    void on_left_down(Point point, bool double_tap) override;
    void on_left_up(Point point, bool double_tap) override;
    void on_right_up(Point point, bool /*double_tap*/) override { show_context_menu(point); }

    bool on_char(std::u16string_view text) override;
    bool on_key_down(KeyCode key) override;

protected:
    virtual void text_changed() { on_text_changed(*this); }
    virtual void click(const ClickEvent& event) { on_click(*this, event); }

private:
    friend class ControlEditNativeImpl;

    void read_properties();
    std::unique_ptr<ControlEditImpl> create_impl();
    std::u16string_view loggable(std::u16string_view text) const;

    const Look& state_look() const;
    EditView view() const;
    void draw_text(Canvas& canvas, Color color);
    bool is_caret_lit() const;
    void restart_blink();

    bool on_movement_key(KeyCode key);
    bool on_editing_key(KeyCode key);
    void move_caret(int place);
    void show_context_menu(Point point);

    // What the user asks for, as far as a password or a read-only field allows it.
    void user_cut();
    void user_copy();
    void user_paste();
    void user_delete(int end_without_selection);

    Look normal_;
    Look highlighted_;
    Look disabled_;
    Look read_only_look_;
    Picture selection_picture_;
    Color selection_color_;
    Point border_min_;
    Point border_max_;
    std::u16string input_mode_;
    bool read_only_ = false;
    char16_t password_char_ = 0;

    EditText content_;
    int scroll_ = 0;
    int blink_tick_ = 0;
    bool pen_selecting_ = false;
    Point press_point_;

    // Last, so that it goes while the control is still whole.
    std::unique_ptr<ControlEditImpl> impl_;
};

} // namespace skinner

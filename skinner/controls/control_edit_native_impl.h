#pragma once

#include "skinner/controls/control_edit_impl.h"
#include "skinner/form/control_subclass.h"

namespace skinner {

class ControlEdit;

// Puts the system's edit box over an edit control, for a Smartphone's keypad and input modes. It
// keeps the control's text in step, and shows the form the keys that go to the box.
class ControlEditNativeImpl final : public ControlEditImpl, private ControlSubclass {
public:
    explicit ControlEditNativeImpl(ControlEdit& owner);
    ~ControlEditNativeImpl() override;

    bool draws_itself() const override { return false; }

    // "TextDefault" or "Numbers". Any other name leaves the mode alone.
    void set_input_mode(std::u16string_view mode) override;
    void set_text(std::u16string_view text) override;
    bool restore_native_focus() override;
    void set_selection(int anchor, int caret) override;
    std::optional<std::pair<int, int>> selection() const override;
    void set_read_only(bool read_only) override;
    void set_visible(bool visible) override;
    void on_focus_gained() override;
    void set_rect(Point position, Point size) override;

private:
    // The box tells its parent of changes, so this hook is on the form's window.
    class ControlEditParentMonitor final : public ControlSubclass {
    public:
        explicit ControlEditParentMonitor(ControlEditNativeImpl& impl)
            : impl_(impl)
        {
        }

        std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    private:
        ControlEditNativeImpl& impl_;
    };

    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    void on_en_change();
    void log_focus_change(UINT message, HWND other) const;

    ControlEdit& owner_;
    ControlEditParentMonitor parent_monitor_{*this};
};

} // namespace skinner

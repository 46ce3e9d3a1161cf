#pragma once

#include "skinner/controls/control_button_base.h"

#include <string>
#include <string_view>

namespace skinner {

// A button that toggles before it reports a click, with looks and a text for each state. On a
// Smartphone it is an entry with a tick under the right soft key.
class ControlCheckBox : public ControlButtonBase {
public:
    ControlCheckBox(Container& container, std::u16string_view name,
                    ControlMode mode = ControlMode::Id);

    bool is_checked() const { return checked_; }

    // Raises no event.
    virtual void set_checked(bool checked);

    // Sets the texts of both states.
    void set_text(std::u16string_view text) override;
    virtual void set_state_text(std::u16string_view text, bool for_checked);

    const StateLooks& looks() const override;
    void click(const ClickEvent& event) override;
    void refresh_skin() override;

private:
    std::unique_ptr<ControlButtonImpl> create_impl() override;

    void read_properties();
    void show_state_text();

    std::u16string unchecked_text_;
    std::u16string checked_text_;
    bool checked_ = false;
    StateLooks checked_looks_;
};

} // namespace skinner

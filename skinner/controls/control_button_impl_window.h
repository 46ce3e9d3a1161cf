#pragma once

// The buttons that stand for a part of the form's window: its title, Close and Done.

#include "skinner/controls/control_button_impl.h"
#include "skinner/form/control_subclass.h"

namespace skinner {

// The button's text is the window's title.
class ControlButtonImplCaptionPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionPocket(ControlButtonBase& owner);

    void on_text_changed(std::u16string_view text) override;
};

// The same, where the title bar must be told to look again.
class ControlButtonImplCaptionSmartphone final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionSmartphone(ControlButtonBase& owner);

    void on_text_changed(std::u16string_view text) override;
};

// An ordinary button that also closes the form.
class ControlButtonImplClosePocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplClosePocket(ControlButtonBase& owner);

    void on_click(const ClickEvent& event) override;
};

// Shows Done in a Pocket PC's title bar for as long as it lives. A tap on it clicks the button.
class DoneButton final : private ControlSubclass {
public:
    explicit DoneButton(ControlButtonBase& button);
    ~DoneButton() override;

private:
    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    ControlButtonBase& button_;
};

// On a Pocket PC without soft keys, OK is the Done button alone.
class ControlButtonImplOKPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplOKPocket(ControlButtonBase& owner);

private:
    DoneButton done_;
};

} // namespace skinner

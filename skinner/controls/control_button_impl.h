#pragma once

#include "base/nocopy.h"
#include "skinner/form/listener.h"

#include <string_view>

namespace skinner {

class ControlButtonBase;

// How much of a button there is on its form.
enum class Presence {
    None,      // neither drawn nor hit by the pen
    Drawn,     // drawn and tapped, but never focused
    Focusable, // an ordinary button
};

// What a button is on this kind of device. This class is the plain button; its subclasses turn one
// into a window title, a soft key and so on.
class ControlButtonImpl : liba::Nocopy {
public:
    ControlButtonImpl(ControlButtonBase& owner, Presence presence)
        : owner_(owner)
        , presence_(presence)
    {
    }

    virtual ~ControlButtonImpl() = default;

    bool is_drawn() const { return presence_ != Presence::None; }
    bool is_focusable() const { return presence_ == Presence::Focusable; }

    virtual void on_text_changed(std::u16string_view /*text*/) {}
    virtual void on_visible_changed(bool /*visible*/) {}
    virtual void on_enabled_changed(bool /*enabled*/) {}
    virtual void on_checked_changed(bool /*checked*/) {}
    virtual void on_click(const ClickEvent& /*event*/) {}

protected:
    ControlButtonBase& owner() const { return owner_; }

private:
    ControlButtonBase& owner_;
    Presence presence_;
};

} // namespace skinner

#pragma once

#include "platform/windowing/window.h"
#include "skinner/form/weak_ref.h"

#include <optional>

namespace skinner {

// A hook on the procedure of a window. A window may have many, and each sees every message, the
// newest hook first. Hooks may come and go while a message is being delivered. A window that is
// destroyed loses them all.
class ControlSubclass : public Weakable {
public:
    virtual ~ControlSubclass();

    void attach(HWND window);
    void detach();

    // None while the hook is not attached.
    HWND window() const { return window_; }

    // A result keeps the message from the window's own procedure; without one it is passed on. Of
    // several results the oldest hook's counts.
    virtual std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) = 0;

private:
    HWND window_ = {};
};

} // namespace skinner

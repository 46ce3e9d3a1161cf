#pragma once

#include "skinner/draw/geometry.h"

#include <optional>
#include <string_view>
#include <utility>

namespace skinner {

// What an edit control leaves to the device. This class itself serves a Pocket PC, where the
// control edits and draws its text and nothing is left.
class ControlEditImpl {
public:
    virtual ~ControlEditImpl() = default;

    // Whether the control paints the text and takes the pen and the editing keys.
    virtual bool draws_itself() const { return true; }

    virtual void set_input_mode(std::u16string_view /*mode*/) {}
    virtual void set_text(std::u16string_view /*text*/) {}
    virtual bool restore_native_focus() { return false; }
    virtual void set_selection(int /*anchor*/, int /*caret*/) {}

    // Where the device edits the text, the start and the end of its selection, which is all that
    // the device tells; nothing where the control does.
    virtual std::optional<std::pair<int, int>> selection() const { return std::nullopt; }
    virtual void set_read_only(bool /*read_only*/) {}
    virtual void set_visible(bool /*visible*/) {}
    virtual void on_focus_gained() {}
    virtual void on_focus_lost() {}
    virtual void set_rect(Point /*position*/, Point /*size*/) {}
};

} // namespace skinner

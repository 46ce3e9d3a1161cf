#pragma once

#include "platform/windowing/cursor.h"

#include <string_view>

namespace skinner {

// The system cursor that a skin calls "ARROW", "HAND", "IBEAM" and so on; none for another name.
HCURSOR cursor_from_name(std::u16string_view name);

// A system cursor, or none.
class Cursor {
public:
    // False, and none, for a name that is no cursor's.
    bool parse(std::u16string_view name);

    // None shows the arrow.
    void apply() const;

    friend bool operator==(Cursor, Cursor) = default;

private:
    HCURSOR handle_ = {};
};

} // namespace skinner

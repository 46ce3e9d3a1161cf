#pragma once

// Reading a control's looks from the skin.

#include "skinner/draw/look.h"

#include <string_view>

namespace skinner {

class Control;

struct StateLooks {
    Look normal;
    Look pressed;
    Look highlighted;
    Look disabled;
};

// The picture, the font and the colour that share the name; each falls back on its own.
Look read_look(const Control& control, std::u16string_view name, const Look& fallback = {});

// The looks `prefix` + "Normal", "Pressed", "Highlighted" and "Disabled". The last three fall back
// on the first.
StateLooks read_state_looks(const Control& control, std::u16string_view prefix = {});

} // namespace skinner

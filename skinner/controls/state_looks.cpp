/*
 * Collects a control's looks for its four states, asking the control for picture, font and colour
 * under one name built from prefix and state.
 */
#include "skinner/controls/state_looks.h"

#include "skinner/form/control.h"

#include <string>

namespace skinner {

Look read_look(const Control& control, std::u16string_view name, const Look& fallback)
{
    return {control.get_picture(name, fallback.picture), control.get_font(name, fallback.font),
            control.get_color(name, fallback.color)};
}

StateLooks read_state_looks(const Control& control, std::u16string_view prefix)
{
    const std::u16string name(prefix);
    // Read first because it is the fallback of the rest: if only "PressedColor" differs, pressed
    // keeps the normal picture and font.
    const Look normal = read_look(control, name + u"Normal");
    return {.normal = normal,
            .pressed = read_look(control, name + u"Pressed", normal),
            .highlighted = read_look(control, name + u"Highlighted", normal),
            .disabled = read_look(control, name + u"Disabled", normal)};
}

} // namespace skinner

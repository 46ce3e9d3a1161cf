/*
 * Turns a skin's alignment words into enum values by exact comparison, so "left" in small letters
 * or an empty name gives none.
 */
#include "skinner/draw/alignment.h"

namespace skinner {

std::optional<HAlignment> parse_h_alignment(std::u16string_view name)
{
    if (name == u"LEFT")
        return HAlignment::Left;
    if (name == u"CENTER")
        return HAlignment::Center;
    if (name == u"RIGHT")
        return HAlignment::Right;
    return std::nullopt;
}

std::optional<VAlignment> parse_v_alignment(std::u16string_view name)
{
    // The middle is "VCENTER" here; plain "CENTER" is a horizontal name and gives none.
    if (name == u"TOP")
        return VAlignment::Top;
    if (name == u"VCENTER")
        return VAlignment::Center;
    if (name == u"BOTTOM")
        return VAlignment::Bottom;
    return std::nullopt;
}

} // namespace skinner

#include "skinner/controls/button_action.h"

#include <utility>

namespace skinner {
namespace {

constexpr std::pair<std::u16string_view, ButtonAction> action_names[] = {
    {u"NOTHING", ButtonAction::Nothing},
    {u"CAPTION", ButtonAction::Caption},
    {u"BORDER_LEFT", ButtonAction::BorderLeft},
    {u"BORDER_RIGHT", ButtonAction::BorderRight},
    {u"BORDER_BOTTOM", ButtonAction::BorderBottom},
    {u"BORDER_TOP", ButtonAction::BorderTop},
    {u"CORNER_BOTTOM_LEFT", ButtonAction::CornerBottomLeft},
    {u"CORNER_BOTTOM_RIGHT", ButtonAction::CornerBottomRight},
    {u"CORNER_TOP_LEFT", ButtonAction::CornerTopLeft},
    {u"CORNER_TOP_RIGHT", ButtonAction::CornerTopRight},
    {u"BUTTON_CLOSE", ButtonAction::Close},
    {u"BUTTON_MINIMIZE", ButtonAction::Minimize},
    {u"BUTTON_MAXIMIZE", ButtonAction::Maximize},
    {u"BUTTON_SYSMENU", ButtonAction::SystemMenu},
    {u"BUTTON_OK", ButtonAction::Ok},
    {u"BUTTON_CANCEL", ButtonAction::Cancel},
    {u"BUTTON_YES", ButtonAction::Yes},
    {u"BUTTON_NO_MENU", ButtonAction::NoMenu},
};

} // namespace

std::optional<ButtonAction> parse_button_action(std::u16string_view name)
{
    for (const auto& [action_name, action] : action_names) {
        if (action_name == name)
            return action;
    }
    return std::nullopt;
}

} // namespace skinner

#pragma once

#include <optional>
#include <string_view>

namespace skinner {

// The part that a skin gives a button in its form. Each kind of device plays it in its own way.
enum class ButtonAction {
    Nothing,
    Caption,
    BorderLeft,
    BorderRight,
    BorderBottom,
    BorderTop,
    CornerBottomLeft,
    CornerBottomRight,
    CornerTopLeft,
    CornerTopRight,
    Close,
    Minimize,
    Maximize,
    SystemMenu,
    Ok,
    Cancel,
    Yes,
    NoMenu,
};

// "NOTHING", "CAPTION", "BUTTON_OK" and so on.
std::optional<ButtonAction> parse_button_action(std::u16string_view name);

} // namespace skinner

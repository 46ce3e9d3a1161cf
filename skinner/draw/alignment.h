#pragma once

// Where a text or a picture stands in its box, and the names by which a skin says so.

#include <optional>
#include <string_view>

namespace skinner {

enum class HAlignment { Left = 0, Center = 1, Right = 2 };
enum class VAlignment { Top = 0, Center = 1, Bottom = 2 };

// "LEFT", "CENTER" or "RIGHT".
std::optional<HAlignment> parse_h_alignment(std::u16string_view name);

// "TOP", "VCENTER" or "BOTTOM".
std::optional<VAlignment> parse_v_alignment(std::u16string_view name);

} // namespace skinner

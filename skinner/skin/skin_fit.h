#pragma once

// Whether a skin suits this device and this screen, and at which scale.

#include "skinner/skin/skin_data.h"

#include <optional>
#include <string_view>

namespace skinner {

// `devices` holds "P" for a Pocket PC and "S" for a Smartphone, or is empty for both.
bool good_for_device(std::u16string_view devices);

// The scale at which one of the skin's design sizes is exactly the screen; 1 for a skin that takes
// any screen, and for the screen (0, 0). Nothing when there is none or the device is wrong.
std::optional<int> exact_scale(const SkinHeader& header, Point screen_size);

// The exact scale, or failing that the one that wastes least of the screen.
int choose_scale(const SkinHeader& header, Point screen_size);

} // namespace skinner

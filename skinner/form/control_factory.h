#pragma once

#include "skinner/form/control.h"

#include <memory>
#include <string_view>

namespace skinner {

// Makes a control that the skin lists as "Auto.Button", "Auto.Frame", "Auto.Picture" or
// "Auto.Panel". Null for any other class.
std::unique_ptr<Control> create_auto_control(std::u16string_view class_name, Container& container,
                                             std::u16string_view name,
                                             ControlMode mode = ControlMode::Id);

} // namespace skinner

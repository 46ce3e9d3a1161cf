#pragma once

// What the environment says about the device. Each function throws an EnvironmentError for a value
// that it cannot use.

#include "platform/windowing/system.h"

#include <stdexcept>

namespace desktop {

// One line for the user.
class EnvironmentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// From PELTORA_DEVICE and PELTORA_SCREEN.
platform::DeviceModel device_model_from_environment();

// From PELTORA_ROOT, or else in the user's data folder.
void mount_volume_from_environment();

} // namespace desktop

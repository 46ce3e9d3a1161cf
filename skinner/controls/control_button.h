#pragma once

#include "skinner/controls/control_button_base.h"

namespace skinner {

// A button that becomes what its "Action" calls for on this kind of device.
class ControlButton : public ControlButtonBase {
public:
    ControlButton(Container& container, std::u16string_view name,
                  ControlMode mode = ControlMode::Id);

    void refresh_skin() override;

private:
    std::unique_ptr<ControlButtonImpl> create_impl() override;
};

} // namespace skinner

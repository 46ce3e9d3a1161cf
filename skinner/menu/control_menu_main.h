#pragma once

#include "skinner/form/control.h"

namespace skinner {

// Gives its form a menu bar. It shows nothing itself, and a form may have only one.
class ControlMenuMain final : public Control {
public:
    ControlMenuMain(Container& container, std::u16string_view name,
                    ControlMode mode = ControlMode::Id);
    ~ControlMenuMain() override;

    void paint(Canvas& /*canvas*/, Point /*dirty_origin*/, Point /*dirty_size*/) override {}
    bool hit_test(Point /*point*/) const override { return false; }
};

} // namespace skinner

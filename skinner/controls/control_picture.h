#pragma once

#include "skinner/controls/control_button.h"

namespace skinner {

// Shows one picture, shrunk in proportion where it does not fit and never enlarged. It takes
// neither the focus nor the pen.
class ControlPicture : public ControlButton {
public:
    ControlPicture(Container& container, std::u16string_view name,
                   ControlMode mode = ControlMode::Id);

    const Picture& picture() const { return picture_; }
    void set_picture(const Picture& picture);

    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    bool hit_test(Point /*point*/) const override { return false; }
    void refresh_skin() override;

private:
    void read_properties();

    Picture picture_;
    HAlignment picture_h_alignment_ = HAlignment::Center;
    VAlignment picture_v_alignment_ = VAlignment::Center;
};

} // namespace skinner

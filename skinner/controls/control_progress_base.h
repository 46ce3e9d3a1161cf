#pragma once

#include "skinner/form/control.h"

namespace skinner {

// A value from 0 to 1 that the pen can ask to change. The pen only raises on_seek: it is for the
// listener to set the position.
class ControlProgressBase : public Control {
public:
    double fraction() const { return fraction_; }

    // Both bring the position within 0 and 1. An empty range gives 0.
    void set_position(double fraction);
    void set_position_in_range(double min, double max, double value);

    virtual double fraction_at(Point point) const = 0;

    void on_pen_move(Point point) override;
    void on_left_down(Point point, bool double_tap) override;
    void on_left_up(Point /*point*/, bool /*double_tap*/) override { dragging_ = false; }
    void refresh_skin() override;

protected:
    ControlProgressBase(Container& container, std::u16string_view name, ControlMode mode);

    virtual void seek(double fraction) { on_seek(*this, fraction); }
    virtual void value_changed() { on_value_changed(*this); }

    const Picture& background() const { return background_; }
    const Picture& track() const { return is_enabled() ? track_ : track_disabled_; }

private:
    void read_properties();

    Picture background_;
    Picture track_;
    Picture track_disabled_;
    double fraction_ = 0.0;
    bool dragging_ = false;
};

} // namespace skinner

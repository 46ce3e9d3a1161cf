#pragma once

#include "skinner/controls/axis.h"
#include "skinner/controls/control_progress_base.h"

namespace skinner {

// A bar that fills from one of its four edges, with a track picture where the filled part ends.
class ControlProgress : public ControlProgressBase {
public:
    ControlProgress(Container& container, std::u16string_view name,
                    ControlMode mode = ControlMode::Id);

    // The position that puts the track's centre under the point.
    double fraction_at(Point point) const override;

    void paint(Canvas& canvas, Point dirty_origin, Point dirty_size) override;
    void refresh_skin() override;

private:
    enum class Orientation { TopDown = 0, RightToLeft = 1, BottomUp = 2, LeftToRight = 3, None };

    void read_properties();
    Axis axis() const;
    bool runs_backwards() const;
    int track_travel() const { return axis().along(size()) - track_size_; }
    int track_offset() const;

    void paint_bar(Canvas& canvas) const;
    void paint_track(Canvas& canvas) const;

    Picture progress_;
    Orientation orientation_ = Orientation::LeftToRight;
    int track_size_ = 0;
};

} // namespace skinner

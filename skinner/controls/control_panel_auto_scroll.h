#pragma once

#include "skinner/controls/control_scroll_bar.h"

namespace skinner {

// A panel with two scroll bars, each shown only when the content needs it. A subclass calls
// layout_content() and then place_scroll_bars() from its set_rect().
class ControlPanelAutoScroll : public ControlPanel {
public:
    ControlPanelAutoScroll(Container& container, std::u16string_view name,
                           ControlMode mode = ControlMode::Id);

    ControlScrollBar& vertical_bar() { return vertical_bar_; }
    ControlScrollBar& horizontal_bar() { return horizontal_bar_; }

    void refresh_skin() override;

protected:
    // Shows the bars that content of this size needs, and gives `content` the room that is left.
    void layout_content(Control& content, Point content_size);
    void place_scroll_bars();

private:
    void read_properties();

    Point view_position_;
    Point view_size_;

    // The width of the vertical bar and the height of the horizontal one.
    Point bar_thickness_;

    // Around the view, and around each bar.
    Point border_min_;
    Point border_max_;
    Point scroll_border_min_;
    Point scroll_border_max_;

    ControlScrollBar vertical_bar_;
    ControlScrollBar horizontal_bar_;
};

} // namespace skinner

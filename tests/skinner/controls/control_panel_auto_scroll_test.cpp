/*
 * Gives a panel contents of various sizes and checks which scroll bars appear and what room is
 * left for the content.
 */
#include "skinner/controls/control_panel_auto_scroll.h"
#include "tests/skinner/controls/painted_box.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

class ScrolledPanel : public ControlPanelAutoScroll {
public:
    using ControlPanelAutoScroll::ControlPanelAutoScroll;

    // Answers the room that the content gets.
    Box show(Point content_size)
    {
        // The layout comes first, as it decides on the bars that the next call puts in place.
        layout_content(content_, content_size);
        place_scroll_bars();
        return box_of(content_);
    }

private:
    Control content_{inner(), u"content", ControlMode::NoSkin};
};

TEST(ControlPanelAutoScrollTest, ShowsOnlyTheBarsThatTheContentNeeds)
{
    struct Case {
        Point content;
        bool vertical, horizontal;
    };
    // A bar takes 10 pixels from the other direction, so one can call for the other. At 191 x 301
    // the vertical bar leaves 190 in width, one too few, and the horizontal bar appears too; at
    // 190 the content still fits. A size that fits exactly needs no bar.
    const Case cases[] = {
        {{200, 300}, false, false}, {{190, 301}, true, false}, {{201, 290}, false, true},
        {{191, 301}, true, true},   {{201, 291}, true, true},
    };
    FormFixture fixture(plain_skin("control panel { Size = 200,300; ScrollWidth = 10 }"));
    auto& panel = fixture.add<ScrolledPanel>(u"panel");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(panel.show(c.content),
                  (Box{0, 0, c.vertical ? 190 : 200, c.horizontal ? 290 : 300}));
        EXPECT_EQ(panel.vertical_bar().is_visible(), c.vertical);
        EXPECT_EQ(panel.horizontal_bar().is_visible(), c.horizontal);
    }
}

TEST(ControlPanelAutoScrollTest, BordersSurroundTheViewAndEachBar)
{
    FormFixture fixture(plain_skin(R"(control panel {
        Position = 10,20; Size = 200,100; BorderMin = 3,4; ScrollWidth = 10; ScrollHeight = 8
        ScrollBorderMin = 1,2; ScrollBorderMax = 5,6
    })"));
    auto& panel = fixture.add<ScrolledPanel>(u"panel");
    // A bar and its borders take 1 + 10 + 5 = 16 in width and 2 + 8 + 6 = 16 in height. BorderMin
    // counts on both sides here, so the view is 200 - 6 - 16 = 178 by 100 - 8 - 16 = 76. Each bar
    // starts past its own border and is shortened by the borders at its ends: 76 - 2 - 6 = 68 and
    // 178 - 1 - 5 = 172.
    EXPECT_EQ(panel.show({999, 999}), (Box{13, 24, 178, 76}));
    EXPECT_EQ(box_of(panel.vertical_bar()), (Box{192, 26, 10, 68}));
    EXPECT_EQ(box_of(panel.horizontal_bar()), (Box{14, 102, 172, 8}));
}

} // namespace
} // namespace skinner

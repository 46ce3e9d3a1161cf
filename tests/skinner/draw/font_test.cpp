#include "platform/gdi/device_context.h"
#include "skinner/draw/font_rep.h"
#include "skinner/draw/text.h"
#include "tests/support/device.h"
#include "tests/support/log_capture.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>

namespace skinner {
namespace {

using platform::Bitmap;

Font make_font(std::u16string_view spec, int scale = 1)
{
    Font font(scale);
    font.assign_spec(spec);
    return font;
}

class FontTest : public testing::Test {
protected:
    static constexpr Point screen_size = {200, 60};

    // White on black, in a box at (10, 10).
    Bitmap drawn(decltype(draw_text) draw, std::u16string_view text, Point size,
                 HAlignment horizontal = HAlignment::Left, VAlignment vertical = VAlignment::Top)
    {
        Bitmap screen(screen_size.x, screen_size.y);
        platform::DeviceContext dc(screen);
        Canvas canvas(&dc, {}, screen_size);
        draw(font, canvas, {255, 255, 255}, text, {10, 10}, size, horizontal, vertical);
        return screen;
    }

    int width(std::u16string_view text) const { return font.text_extent(text).x; }

    test::Device device;
    Font font = make_font(u"10 0 0 0 Tahoma");
};

TEST_F(FontTest, ASpecGivesTheSizeTheStyleAndTheFace)
{
    const struct {
        std::u16string spec;
        int scale;
        LOGFONTW expected;
    } cases[] = {
        {u"14 1 0 0 Tahoma", 1, {-18, FW_BOLD, false, false, u"Tahoma"}},
        {u"14 0 2 0 Tahoma", 2, {-37, FW_NORMAL, true, false, u"Tahoma"}},
        {u" -12 0 0 +1  Two Words", 1, {16, FW_NORMAL, false, true, u"Two Words"}},
        {u"9 0 0 0", 1, {-12, FW_NORMAL, false, false, u""}},
        {u"9 0 0 0 " + std::u16string(40, u'x'),
         1,
         {-12, FW_NORMAL, false, false, std::u16string(31, u'x')}},
    };
    for (const auto& [spec, scale, expected] : cases)
        EXPECT_EQ(make_font(spec, scale).handle()->handle()->description(), expected)
            << spec.size();
}

TEST_F(FontTest, FontsOfOneSpecAndScaleShareASystemFontWhileAnyOfThemLives)
{
    const test::LogCapture log;
    const std::string created =
        "Creating font: {9 0 0 0}\nheight=9 name.scale=2}\ndpiy=96 log_font.lfHeight=-24}\n";
    {
        const Font first = make_font(u"9 0 0 0", 2);
        EXPECT_EQ(make_font(u"9 0 0 0", 2).handle(), first.handle());
        EXPECT_EQ(log.text(), created);
    }
    const Font again = make_font(u"9 0 0 0", 2);
    EXPECT_EQ(log.text(), created + created);
    EXPECT_NE(make_font(u"9 0 0 0", 1).handle(), again.handle());
}

TEST_F(FontTest, ABadSpecDrawsInTheSystemsFontAndAnEmptyFontNotAtAll)
{
    const test::LogCapture log;
    for (const char16_t* spec : {u"14 1 x 0 Tahoma", u"2147483647 0 0 0", u"-2147483648 0 0 0"}) {
        font = make_font(spec, 4);
        EXPECT_EQ(font.handle()->handle(), nullptr);
        EXPECT_EQ(font.text_extent(u"Ring"), text_extent(nullptr, u"Ring"));
        EXPECT_FALSE(test::inked_area(drawn(draw_text, u"Ring", {100, 40})).empty());
    }
    EXPECT_FALSE(log.contains("14 1 x"));
    EXPECT_TRUE(log.contains("ERROR: FontRep::FontRep() Failed to create font\n"));

    font = {};
    EXPECT_EQ(font.text_extent(u"Ring"), Point{});
    EXPECT_TRUE(test::inked_area(drawn(draw_text_ellipsis, u"Ring", {100, 40})).empty());
}

TEST_F(FontTest, TextIsAlignedInItsBox)
{
    const Point box = {101, 41};
    const Point spare = box - font.text_extent(u"Ring");
    const RECT top_left = test::inked_area(drawn(draw_text, u"Ring", box));
    const auto ink = [&](HAlignment horizontal, VAlignment vertical) {
        return test::inked_area(drawn(draw_text, u"Ring", box, horizontal, vertical));
    };
    EXPECT_EQ(ink(HAlignment::Center, VAlignment::Bottom), top_left.moved_by(spare.x / 2, spare.y));
    EXPECT_EQ(ink(HAlignment::Right, VAlignment::Center), top_left.moved_by(spare.x, spare.y / 2));
}

TEST_F(FontTest, TextIsClippedToItsBoxOfWhateverSize)
{
    const auto ink = [&](Point size) {
        return test::inked_area(
            drawn(draw_text, u"██████", size, HAlignment::Center, VAlignment::Center));
    };
    EXPECT_EQ(ink({9, 5}), (RECT{10, 10, 19, 15}));
    EXPECT_TRUE(ink({INT_MAX, INT_MAX}).empty());
    EXPECT_TRUE(ink({INT_MIN, INT_MIN}).empty());
}

TEST_F(FontTest, AnEllipsisFollowsTheLongestStartThatLeavesRoomForIt)
{
    const struct {
        std::u16string_view text;
        int box_width;
        std::u16string_view shown;
    } cases[] = {
        {u"Ring tone", width(u"Ring tone") + 1, u"Ring tone"},
        {u"WWWW", width(u"WWWW"), u"WW…"},
        {u"Ring tone", width(u"Ring…") + 1, u"Ring…"},
        {u"Ring tone", width(u"Ring…"), u"Rin…"},
        {u"Ring tone", width(u"…") - 3, u"…"},
        {u"选择铃声", width(u"选择…") + 1, u"选择…"},
        {u"a\U0001F600bcdef", width(u"a\U0001F600…"), u"a…"},
        {u"", 0, u""},
    };
    for (const auto& [text, box_width, shown] : cases) {
        EXPECT_EQ(drawn(draw_text_ellipsis, text, {box_width, 40}),
                  drawn(draw_text, shown, {box_width, 40}))
            << box_width;
    }
}

} // namespace
} // namespace skinner

/*
 * Checks how text is broken into lines and how a frame aligns, cuts off and sizes those lines. The
 * first two tests call wrap_lines directly with a rule for what fits; the rest share one 100 x 90
 * frame, whose skin they replace as they go. Expected positions come from text measured in the
 * frame's own font, so they don't depend on the glyph sizes of a particular font.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/line_wrapping.h"
#include "tests/skinner/controls/painted_box.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

using Lines = std::vector<std::u16string>;

TEST(LineWrappingTest, BreaksAtBlanksAndForcedBreaksAndLosesNoWord)
{
    // A line may hold 7 UTF-16 units, so "one two" just fits. The two characters backslash and n
    // break a line just as a real newline does, while a backslash before another character, or at
    // the end, stays in the text. A newline at the end yields an empty last line.
    const std::pair<std::u16string, Lines> cases[] = {
        {u"", {u""}},
        {u"one two", {u"one two"}},
        {u"one two three four", {u"one two", u"three", u"four"}},
        {u"one\ttwo\tsix", {u"one\ttwo", u"six"}},
        {u"a unbreak b c", {u"a", u"unbreak", u"b c"}},
        {u"one\\ntwo\nsix", {u"one", u"two", u"six"}},
        {u"one\\n\\ntwo", {u"one", u"", u"two"}},
        {u"one\n", {u"one", u""}},
        {u"one two six\\nten", {u"one two", u"six", u"ten"}},
        {u"one two six\nten", {u"one two", u"six", u"ten"}},
        {u"a\\b c\\", {u"a\\b c\\"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrap_lines(text, [](auto line) { return line.size() <= 7; }), lines);
}

TEST(LineWrappingTest, BreaksAWordWiderThanALineWhereItFillsIt)
{
    // The 20 units of the first text split into 7, 7 and 6. A long word starts on a line of its
    // own instead of filling up the one with "a", and its rest, "able", shares a line with what
    // follows. The bell takes two units: after "abcdef" the seventh would cut it in half, so it
    // moves to the next line whole.
    const std::pair<std::u16string, Lines> cases[] = {
        {u"一二三四五六七八九十一二三四五六_001",
         {u"一二三四五六七", u"八九十一二三四", u"五六_001"}},
        {u"a unbreakable b c", {u"a", u"unbreak", u"able b", u"c"}},
        {u"abcdef\U0001F514gh ij", {u"abcdef", u"\U0001F514gh ij"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrap_lines(text, [](auto line) { return line.size() <= 7; }), lines);

    // A character wider than the line still takes one of its own.
    EXPECT_EQ(wrap_lines(u"\U0001F514\U0001F514", [](auto line) { return line.empty(); }),
              (Lines{u"\U0001F514", u"\U0001F514"}));
}

class ControlFrameTest : public testing::Test {
protected:
    static std::string skin(const std::string& properties)
    {
        // The properties go in just before the closing brace, so several of them need semicolons
        // between them.
        return plain_skin("control frame { Position = 10,20; Size = 100,90; Normal = body;" +
                          properties + "}");
    }

    // Where the text is drawn, when the frame has these properties.
    Box drawn(std::u16string_view text, const std::string& properties)
    {
        fixture.change_skin(skin(properties));
        frame.set_text(text);
        return text_box(fixture);
    }

    Point extent(std::u16string_view text) { return frame.get_font(u"Normal").text_extent(text); }

    FormFixture fixture{skin("")};
    ControlFrame& frame = fixture.add<ControlFrame>(u"frame");
    // Members are initialised in the order of their declaration: this calls extent(), which uses
    // frame, which in turn needs fixture. Moving it up would read a reference that isn't bound
    // yet.
    const int line_height = extent(u"H").y;
    const std::string top_left = R"(HAlignment = "LEFT"; VAlignment = "TOP";)";
};

Box moved(Box box, Point distance)
{
    // A box is left, top, width and height, so a move changes the first two and keeps the size.
    return {box[0] + distance.x, box[1] + distance.y, box[2], box[3]};
}

TEST_F(ControlFrameTest, WrapsWithinItsBordersOnlyWhenAsked)
{
    // Without Wrap the text stays one line, and even the written-out line break remains in it as
    // it is.
    const std::u16string text = u"HH HH\\nH";
    frame.set_text(text);
    EXPECT_EQ(frame.lines(), Lines{text});

    // Leaves exactly width pixels between the borders: for a width of 40 the right border is 55,
    // and 100 - 5 - 55 = 40.
    const auto with_room = [&](int width) {
        fixture.change_skin(
            skin("Wrap = 1; BorderMin = 5,0; BorderMax = " + std::to_string(95 - width) + ",0"));
        return frame.lines();
    };
    EXPECT_EQ(with_room(extent(u"HH HH").x), (Lines{u"HH HH", u"H"}));
    // One pixel less than the first line needs is enough to break it at its blank.
    EXPECT_EQ(with_room(extent(u"HH HH").x - 1), (Lines{u"HH", u"HH", u"H"}));
}

TEST_F(ControlFrameTest, ATurnOfTheScreenWrapsTheTextForItsNewWidth)
{
    // As many letters as 220 pixels can hold, so that the word fits the upright screen but the
    // word with " HH" doesn't.
    const std::u16string word(220 / extent(u"H").x, u'H');
    fixture.change_skin(plain_skin(
        R"(control frame { Size = 220,90; AnchorX = "BOTH_SIDE"; Normal = body; Wrap = 1 })"));
    frame.set_text(word + u" HH");
    fixture.run();

    fixture.device.turn_screen();
    EXPECT_EQ(frame.lines(), Lines{frame.text()});
    fixture.device.turn_screen();
    EXPECT_EQ(frame.lines(), (Lines{word, u"HH"}));

    // The expected lines stay the same although the frame is now 300 wide: it is the turn of the
    // screen, not set_rect alone, that is expected to wrap the text anew.
    frame.set_rect({}, {300, 90});
    EXPECT_EQ(frame.lines(), (Lines{word, u"HH"}));
}

TEST_F(ControlFrameTest, AlignsOneLineOrSeveralWithinItsBorders)
{
    for (const int lines : {1, 2}) {
        const std::u16string text = lines == 1 ? u"H" : u"H\nH";
        const Point spare = Point{100, 90} - Point{extent(u"H").x, lines * line_height};
        // The box of the ink at the top left without borders. The other positions are offsets from
        // it, so the blank margins within the glyphs cancel out.
        const Box origin = drawn(text, "Wrap = 1;" + top_left);
        ASSERT_NE(origin, Box{});

        const std::string borders = "Wrap = 1; BorderMin = 3,2; BorderMax = 7,6;";
        EXPECT_EQ(drawn(text, borders + top_left), moved(origin, {3, 2}));
        EXPECT_EQ(drawn(text, borders + R"(HAlignment = "RIGHT"; VAlignment = "BOTTOM")"),
                  moved(origin, spare - Point{7, 6}));

        // A single line is centred between the borders: 2 + (spare - 8) / 2, the same as (spare -
        // 4) / 2. Several lines are centred in the full height and then moved down by the upper
        // border. With 50 pixels to spare that makes 23 for one line and 27 for several.
        const int centered_y = lines == 1 ? (spare.y - 4) / 2 : 2 + spare.y / 2;
        EXPECT_EQ(drawn(text, borders), moved(origin, {3 + (spare.x - 10) / 2, centered_y}));
    }
}

TEST_F(ControlFrameTest, MarksWhatDoesNotFitWithAnEllipsis)
{
    // The lower border leaves 3 * line_height - 1 pixels, one too few for a third line. At a line
    // height of 16 it is 43, which leaves 47.
    const std::string room_for_two =
        top_left + "Wrap = 1; BorderMax = 0," + std::to_string(90 - 3 * line_height + 1) + ";";
    const Box ellipsis = drawn(u"…", top_left);
    // The first two lines are empty, so whatever is painted must come from the third. Its ellipsis
    // ends at the lower edge of the room: at a line height of 16 it starts at 47 - 16 = 31, which
    // is 2 * 16 - 1.
    EXPECT_EQ(drawn(u"\n\nH", room_for_two), Box{});
    EXPECT_EQ(drawn(u"\n\nH", room_for_two + "Ellipsis = 1"),
              moved(ellipsis, {0, 2 * line_height - 1}));

    // The blanks leave no ink and push the H out of the frame. For the ellipsis just the width is
    // compared, as its place depends on how many blanks fit before it.
    const std::u16string too_wide = std::u16string(100, u' ') + u"H";
    EXPECT_EQ(drawn(too_wide, top_left), Box{});
    EXPECT_EQ(drawn(too_wide, top_left + "Ellipsis = 1")[2], ellipsis[2]);
}

TEST_F(ControlFrameTest, AutoSizeAsksForTheRoomOfAllLinesButNoLessThanTheSkinSize)
{
    const std::u16string wide(30, u'H');
    const std::string auto_size = "AutoSize = 1; BorderMin = 2,3; BorderMax = 4,5;";
    drawn(wide, auto_size);
    // The borders add 2 + 4 to the width and 3 + 5 to the height. One line needs less than 90, so
    // the skin's height remains; below, nine newlines make ten lines and the skin's width of 100
    // remains instead.
    EXPECT_EQ(frame.preferred_size(), (Point{extent(wide).x + 6, 90}));
    drawn(std::u16string(9, u'\n'), auto_size + "Wrap = 1");
    EXPECT_EQ(frame.preferred_size(), (Point{100, 10 * line_height + 8}));

    fixture.change_skin(skin("Wrap = 1"));
    EXPECT_EQ(frame.preferred_size(), (Point{100, 90}));
}

TEST_F(ControlFrameTest, LeavesThePenAndTheFocusToAButtonBeneath)
{
    fixture.change_skin(plain_skin(R"(
        control frame { Position = 10,20; Size = 100,90; Normal = red; ZOrder = 1 }
        control button { Position = 10,20; Size = 100,90; Normal = blue })"));
    const auto& button = fixture.add<ControlButton>(u"button");
    fixture.run();

    EXPECT_TRUE(button.has_focus());
    // The frame covers the button exactly, so a full red box shows that it lies on top, and the
    // click that follows has gone through it.
    EXPECT_EQ(painted_box(fixture, red), box_of(frame));
    fixture.tap(frame);
    EXPECT_EQ(fixture.events(), Events{"click button"});
}

} // namespace
} // namespace skinner

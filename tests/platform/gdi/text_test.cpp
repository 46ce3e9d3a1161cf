/*
 * Checks fonts and text drawing by comparing whole bitmaps, the area or amount of ink, and
 * measured widths. Most tests go through drawn, which renders a text into a fresh bitmap, so two
 * texts look alike exactly when their bitmaps are equal. Others ask the Font directly for widths,
 * glyph boxes and line height. The expectations rest on the installed typefaces, with Chinese and
 * Latin text side by side.
 */
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/glyph.h"
#include "platform/gdi/text.h"
#include "platform/unicode.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

namespace platform {
namespace {

// A negative lfHeight asks for the height of the characters, a positive one for that of the whole
// line.
LOGFONTW tahoma(int pixels = 16)
{
    return {.lfHeight = -pixels, .lfFaceName = u"Tahoma"};
}

// White on black.
Bitmap drawn(std::u16string_view text, const LOGFONTW& description = tahoma(),
             RECT box = {0, 0, 200, 100}, unsigned format = DT_LEFT)
{
    Bitmap bitmap(200, 100);
    Font font(description);
    DeviceContext dc(bitmap);
    SelectObject(&dc, &font);
    SetTextColor(&dc, RGB(255, 255, 255));
    DrawTextW(&dc, text, box, format);
    return bitmap;
}

// Adds up the lowest byte of each pixel, which is enough for white on black, where the channels
// are equal. The sum is at most 200 * 100 * 255 = 5,100,000 and fits an int.
int ink(const Bitmap& bitmap)
{
    return std::accumulate(bitmap.pixels().begin(), bitmap.pixels().end(), 0,
                           [](int sum, Pixel pixel) { return sum + (pixel & 0xFF); });
}

TEST(Text, ChineseShowsOnTheLineOfTheLatinText)
{
    const Font font(tahoma());
    EXPECT_EQ(font.text_width(u"铃声"), 2 * 16);
    EXPECT_NE(drawn(u"铃"), drawn(u"声")) << "both are the box of a missing character";

    const RECT chinese = test::inked_area(drawn(u"国"));
    const RECT latin = test::inked_area(drawn(u"H"));
    // The text starts at the top of the bitmap, so its baseline lies at the ascent, and an H
    // stands exactly on it.
    EXPECT_EQ(latin.bottom, font.ascent());
    EXPECT_NEAR(chinese.bottom, latin.bottom, 2);
    EXPECT_NEAR(chinese.top, latin.top, 2);
}

TEST(Text, EachStartOfATextIsAsWideAsItIsMeasuredAlone)
{
    const Font font(tahoma());
    const std::u16string_view text = u"Ring\t铃\U0001F3B5 W";
    const std::vector<int> widths = font.start_widths(text);
    ASSERT_EQ(widths.size(), text.size() + 1);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        // Within the pair, the start of the pair.
        const bool splits_pair = length == 7;
        EXPECT_EQ(widths[length], font.text_width(text.substr(0, length - splits_pair))) << length;
    }
    EXPECT_TRUE(font.start_widths(u"") == std::vector<int>{0});
}

TEST(Text, ALineHasRoomForItsGlyphsAtEverySize)
{
    for (int pixels = 9; pixels <= 40; ++pixels) {
        const Font font(tahoma(pixels));
        for (const char32_t character : std::u32string_view(U"Hgj_(铃")) {
            const RECT box = font.glyph(character).box;
            // Glyph boxes are relative to the baseline, with y growing downwards: a line reaches
            // from -ascent to line_height - ascent, and ink beyond that would run into its
            // neighbours.
            EXPECT_GE(box.top, -font.ascent()) << pixels;
            EXPECT_LE(box.bottom, font.line_height() - font.ascent()) << pixels;
        }
    }
}

TEST(Text, EveryStyleShowsInLatinAndInChinese)
{
    LOGFONTW bold = tahoma();
    bold.lfWeight = FW_BOLD;
    LOGFONTW italic = tahoma();
    italic.lfItalic = true;
    LOGFONTW underlined = tahoma();
    underlined.lfUnderline = true;

    for (const std::u16string_view text : {u"Hill", u"铃声"}) {
        const Bitmap plain = drawn(text);
        // Bold must add more than a quarter of the ink, so a barely visible change does not pass.
        // Slanting need not add ink, so italic has only to differ.
        EXPECT_GT(ink(drawn(text, bold)), ink(plain) * 5 / 4);
        EXPECT_NE(drawn(text, italic), plain);
        EXPECT_GT(ink(drawn(text, underlined)), ink(plain));
    }
}

TEST(Text, AFaceThatIsNotInstalledGivesTheSystemsAndAnInstalledOneIsUsed)
{
    // With no such face the text must match DejaVu Sans, the system's own. The fixed-width face
    // then proves that an installed name is honoured, as there three i are as wide as three W.
    EXPECT_EQ(drawn(u"Ring", {.lfFaceName = u"No Such Face"}),
              drawn(u"Ring", {.lfFaceName = u"DejaVu Sans"}));

    const Font even({.lfFaceName = u"DejaVu Sans Mono"});
    EXPECT_EQ(even.text_width(u"iii"), even.text_width(u"WWW"));
}

TEST(Text, APositiveHeightIsTheLinesAndAnAbsurdOneGivesNoFont)
{
    EXPECT_NEAR(CreateFontIndirectW({.lfHeight = 40})->line_height(), 40, 1);
    // INT_MIN cannot be negated in an int, so the range has to be checked before the sign is
    // dropped.
    for (const int height : {INT_MIN, -513, 513, INT_MAX})
        EXPECT_EQ(CreateFontIndirectW({.lfHeight = height}), nullptr);
}

TEST(Text, MeasuringGivesTheWidestLineAndTheHeightOfAll)
{
    const Font& font = Font::system();
    // An empty text still has one line, "\r\n" is a single break, an empty line counts, and a
    // trailing space and an ampersand are measured as they stand.
    const struct {
        std::u16string_view text, widest;
        int lines;
    } cases[] = {
        {u"", u"", 1},
        {u"a&b ", u"a&b ", 1},
        {u"a\r\nwide\nb", u"wide", 3},
        {u"a\n\nwide", u"wide", 3},
    };
    for (const auto& [text, widest, lines] : cases) {
        DeviceContext dc;
        RECT box = {5, 5, 6, 6};
        EXPECT_EQ(DrawTextW(&dc, text, box, DT_CALCRECT), lines * font.line_height());
        // The left and top edges of the box stay, while right and bottom are replaced, however
        // small the box was.
        EXPECT_EQ(box, (RECT{5, 5, 5 + font.text_width(widest), 5 + lines * font.line_height()}));
    }
}

TEST(Text, LinesWrapWhereAReaderExpects)
{
    // The box is exactly as wide as the second text, so an exact fit must not wrap. Both spaces
    // vanish at a break, and a word too long for a line is cut. A Chinese comma may not start a
    // line, so it takes the character before it along.
    const struct {
        std::u16string_view text, as_wide_as, wrapped;
    } cases[] = {
        {u"one two  three", u"one two", u"one two\nthree"},
        {u"mmmmm", u"mm", u"mm\nmm\nm"},
        {u"选择铃声", u"选择铃", u"选择铃\n声"},
        {u"选择铃，声", u"选择铃", u"选择\n铃，声"},
    };
    for (const auto& [text, as_wide_as, wrapped] : cases) {
        const RECT box = {0, 0, Font(tahoma()).text_width(as_wide_as), 100};
        EXPECT_EQ(drawn(text, tahoma(), box, DT_WORDBREAK), drawn(wrapped, tahoma(), box));
    }
}

TEST(Text, GlyphsSurviveTheCacheStartingAnew)
{
    const Bitmap before = drawn(u"Ring 铃");
    // Forty glyphs of the largest size should push the small ones out of the cache; the text drawn
    // afterwards must still match, pixel for pixel.
    const Font huge(tahoma(Font::max_height));
    for (char32_t character = U'一'; character < U'一' + 40; ++character)
        EXPECT_EQ(huge.glyph(character).advance, Font::max_height);
    EXPECT_EQ(drawn(u"Ring 铃"), before);
}

TEST(Text, ATextTooWideKeepsTheLongestStartThatFitsBeforeAnEllipsis)
{
    // Ten pixels for each character, as a typeface without kerning measures.
    const auto width_of = [](std::u16string_view text) {
        // next_code_point moves the index on, by two units for a surrogate pair, so a pair counts
        // as one character of 10 pixels.
        int width = 0;
        for (std::size_t index = 0; index < text.size(); width += 10)
            next_code_point(text, index);
        return width;
    };
    // At 50, four letters and the ellipsis fit exactly; at 49 one letter fewer does. The ellipsis
    // stays even where it is too wide itself, a pair is dropped whole, and an empty text gets none
    // even at a negative width.
    const struct {
        std::u16string_view text;
        int width;
        std::u16string_view shown;
    } cases[] = {
        {u"Ring", 40, u"Ring"},
        {u"Ring tone", 50, u"Ring…"},
        {u"Ring tone", 49, u"Rin…"},
        {u"Ring", 5, u"…"},
        {u"a\U0001F600bc", 35, u"a\U0001F600…"},
        {u"a\U0001F600bc", 25, u"a…"},
        {u"", -1, u""},
    };
    for (const auto& [text, width, shown] : cases)
        EXPECT_EQ(fitted_with_ellipsis(text, width, width_of), shown) << width;
}

} // namespace
} // namespace platform

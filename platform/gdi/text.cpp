/*
 * Lays out text and blends its glyphs onto a surface. DrawTextW first splits the text into lines,
 * which are views into the caller's string, then measures and aligns each one and draws it glyph
 * by glyph from a pen on the baseline. The clip is worked out once and handed down, so text that
 * spills out of the box is cut at the pixels. Shortening with an ellipsis stands apart and
 * measures through a function that the caller gives.
 */
#include "platform/gdi/text.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/glyph.h"
#include "platform/gdi/raster.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {
namespace {

using Lines = std::vector<std::u16string_view>;

// Lines beyond these are dropped, so that the height of a text stays below 2^26.
constexpr std::size_t max_lines = 1 << 16;

// Looks at single UTF-16 units, so a character stored as a surrogate pair does not count.
bool is_chinese(char16_t unit)
{
    return (unit >= 0x2E80 && unit <= 0x9FFF) || (unit >= 0xFF00 && unit <= 0xFFEF);
}

bool can_break_between(char16_t before, char16_t after)
{
    constexpr std::u16string_view never_first = u"，。、；：！？）》」』”’,.;:!?)";
    constexpr std::u16string_view never_last = u"（《「『“‘(";
    if (before == u' ' || after == u' ')
        return true;
    return (is_chinese(before) || is_chinese(after)) &&
           never_first.find(after) == never_first.npos &&
           never_last.find(before) == never_last.npos;
}

// How much of the text goes on a line of the width: at least one character.
std::size_t fitting_length(const Font& font, std::u16string_view text, int width)
{
    // Zero means that no break was found yet, and the line is then cut before the character that
    // overflows. With advances of 10 and a width of 35, "ab cd" overflows at "c", where the last
    // break is 3: the line takes "ab " and "cd" remains. Cuts fall between whole code points, so
    // no surrogate pair is split.
    std::size_t last_break = 0;
    std::int64_t used = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        if (start > 0 && can_break_between(text[start - 1], text[start]))
            last_break = start;
        used += font.glyph(next_code_point(text, index)).advance;
        if (used > width && start > 0)
            return last_break > 0 ? last_break : start;
    }
    return text.size();
}

void wrap(const Font& font, std::u16string_view text, int width, Lines& lines)
{
    do {
        const std::u16string_view line = text.substr(0, fitting_length(font, text, width));
        // In a line of blanks nothing is found, and npos + 1 wraps to 0, which gives an empty
        // line.
        lines.push_back(line.substr(0, line.find_last_not_of(u' ') + 1));
        // Blanks at the break are dropped, so the next line starts with a visible character.
        text.remove_prefix(std::min(text.find_first_not_of(u' ', line.size()), text.size()));
    } while (!text.empty() && lines.size() < max_lines);
}

Lines split_lines(const Font& font, std::u16string_view text, int width, unsigned format)
{
    if (format & DT_SINGLELINE)
        return {text};

    Lines lines;
    do {
        const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
        if (format & DT_WORDBREAK)
            wrap(font, line, width, lines);
        else
            lines.push_back(line);
        text.remove_prefix(line.size());
        // "\r\n" is one break. A break at the very end opens no further line: "a\n" is one line,
        // "a\n\nb" is three.
        text.remove_prefix(text.starts_with(u"\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    } while (!text.empty() && lines.size() < max_lines);
    return lines;
}

// Full coverage, 255, is all ink; the background keeps its fourth byte.
Pixel mix_by_coverage(Pixel background, Pixel ink, std::uint8_t coverage)
{
    // Widens the range to 0 to 256: 127 stays 127, 128 becomes 129 and 255 becomes 256.
    const Pixel weight = coverage + (coverage >> 7);
    return (background & ~color_bits) | mix_colors(background, ink, weight);
}

void draw_glyph(HDC dc, const Glyph& glyph, POINT pen, const RECT& clip)
{
    const RECT box = glyph.box.moved_by(pen.x, pen.y);
    const RECT visible = intersection(box, clip);
    const Pixel ink = to_pixel(dc->text_color());
    for (int y = visible.top; y < visible.bottom; ++y) {
        // Skips what the clip cut off. With a box 10 wide that loses 2 rows and 3 columns, reading
        // starts at 2 * 10 + 3 = 23.
        const std::uint8_t* coverage =
            &glyph.coverage[(y - box.top) * box.width() + (visible.left - box.left)];
        for (Pixel& pixel : std::span(dc->pixel_address(visible.left, y), visible.width()))
            pixel = mix_by_coverage(pixel, ink, *coverage++);
    }
}

// `start` is the line's top left corner.
void draw_line(HDC dc, std::u16string_view line, POINT start, const RECT& clip)
{
    const Font& font = dc->font();
    POINT pen = {start.x, start.y + font.ascent()};

    // A glyph may reach back from its pen, but never by a whole em.
    for (std::size_t index = 0; index < line.size() && pen.x < clip.right + font.em_size();) {
        const Glyph& glyph = font.glyph(next_code_point(line, index));
        draw_glyph(dc, glyph, pen, clip);
        pen.x += glyph.advance;
    }

    if (font.description().lfUnderline) {
        // One pixel up to an em size of 27, two from 28. If the loop above stopped early, the pen
        // is already past the clip, so the underline still reaches the edge.
        const int thickness = std::max(1, font.em_size() / 14);
        const RECT underline = {start.x, pen.y + thickness, pen.x, pen.y + 2 * thickness};
        FillRect(dc, intersection(underline, clip), dc->text_color());
    }
}

int aligned(int from, int to, int extent, bool centered, bool at_end)
{
    // Centring wins when both flags are set. An extent larger than the space overhangs both ends:
    // 16 in 0 to 10 starts at -3.
    if (centered)
        return from + (to - from - extent) / 2;
    return at_end ? to - extent : from;
}

// The first `length` units, less one where that would split a surrogate pair.
std::u16string_view prefix(std::u16string_view text, std::size_t length)
{
    const bool splits_pair = length > 0 && length < text.size() &&
                             (text[length - 1] & 0xFC00) == 0xD800 &&
                             (text[length] & 0xFC00) == 0xDC00;
    return text.substr(0, splits_pair ? length - 1 : length);
}

} // namespace

std::u16string fitted_with_ellipsis(std::u16string_view text, int width,
                                    const std::function<int(std::u16string_view)>& width_of)
{
    if (text.empty() || width_of(text) <= width)
        return std::u16string(text);

    constexpr std::u16string_view ellipsis = u"\u2026";
    const int room = width - width_of(ellipsis);
    // Halves the gap between a length that fits and one that does not. With 5 units of width 10,
    // an ellipsis of 10 and a width of 45, room is 35: 2 fits, 3 fits, 4 does not, so 3 remain. If
    // even the ellipsis is too wide, it is returned alone.
    std::size_t fits = 0;
    std::size_t too_long = text.size();
    while (too_long - fits > 1) {
        const std::size_t middle = (fits + too_long) / 2;
        if (width_of(prefix(text, middle)) <= room)
            fits = middle;
        else
            too_long = middle;
    }
    return std::u16string(prefix(text, fits)).append(ellipsis);
}

} // namespace platform

int DrawTextW(HDC dc, std::u16string_view text, RECT& box, unsigned format)
{
    const platform::Font& font = dc->font();
    const platform::Lines lines = platform::split_lines(font, text, box.width(), format);
    const int height = static_cast<int>(lines.size()) * font.line_height();

    // With DT_WORDBREAK the lines were already wrapped to the box's incoming width, so the caller
    // must set that before measuring.
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const std::u16string_view line : lines)
            width = std::max(width, font.text_width(line));
        box = RECT{0, 0, width, height}.moved_by(box.left, box.top);
        return height;
    }

    const RECT clip = platform::intersection(box, dc->clip_box());
    if (clip.empty())
        return height;

    int y = platform::aligned(box.top, box.bottom, height, format & DT_VCENTER, format & DT_BOTTOM);
    for (const std::u16string_view line : lines) {
        const int x = platform::aligned(box.left, box.right, font.text_width(line),
                                        format & DT_CENTER, format & DT_RIGHT);
        platform::draw_line(dc, line, {x, y}, clip);
        y += font.line_height();
    }
    return height;
}

/*
 * Turns a font description into a typeface at a pixel size and measures text with it. The
 * constructor looks up the typeface and fixes the em size, from which ascent and descent follow.
 * Both measuring methods add up the advances of glyphs that the shared FontLibrary supplies, and
 * stop adding at the same limit, so their results agree.
 */
#include "platform/gdi/font.h"

#include "platform/gdi/font_library.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int system_em_size = 12;

// Far beyond any screen, and far enough from an overflow for callers to add to it.
constexpr int max_text_width = 1 << 24;

bool is_bold(const LOGFONTW& description)
{
    return description.lfWeight >= FW_BOLD;
}

// A height of -16 is an em of 16. A height of 20 is divided by the line's height in ems, so a
// typeface with 1.25 gets 16 as well. The divisor is at least 1, which keeps the em from exceeding
// the height asked for, and the result is at least 1 pixel.
int em_size_for(int height, const Typeface& typeface)
{
    if (height <= 0)
        return height == 0 ? system_em_size : -height;
    const double line = std::max(1.0, typeface.ascent() + typeface.descent());
    return std::max(1, static_cast<int>(height / line));
}

} // namespace

Font& Font::system()
{
    static Font font(LOGFONTW{});
    return font;
}

Font::Font(const LOGFONTW& description)
    : description_(description)
    , typeface_(FontLibrary::instance().find(to_utf8(description.lfFaceName), is_bold(description),
                                             description.lfItalic))
{
    // Without a typeface all sizes stay 0, and glyph gives an empty one.
    if (!typeface_)
        return;
    em_size_ = em_size_for(description.lfHeight, *typeface_);
    ascent_ = static_cast<int>(std::ceil(typeface_->ascent() * em_size_));
    descent_ = static_cast<int>(std::lround(typeface_->descent() * em_size_));
}

int Font::text_width(std::u16string_view text) const
{
    int width = 0;
    // The limit is tested before each character, so the result can pass it by one advance.
    for (std::size_t index = 0; index < text.size() && width < max_text_width;)
        width += glyph(next_code_point(text, index)).advance;
    return width;
}

std::vector<int> Font::start_widths(std::u16string_view text) const
{
    std::vector<int> widths(text.size() + 1);
    int width = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        const char32_t character = next_code_point(text, index);
        // Gives every unit of the character the width before it. For a letter 7 wide and a
        // surrogate pair 10 wide, the result is 0, 7, 7, 17.
        std::fill(widths.begin() + start, widths.begin() + index, width);
        if (width < max_text_width)
            width += glyph(character).advance;
    }
    widths.back() = width;
    return widths;
}

const Glyph& Font::glyph(char32_t character) const
{
    static const Glyph nothing;
    if (!typeface_)
        return nothing;

    // Tabs and the other control characters show as blanks.
    return FontLibrary::instance().glyph(*typeface_, std::max(character, U' '),
                                         {em_size_, is_bold(description_), description_.lfItalic});
}

} // namespace platform

std::unique_ptr<platform::Font> CreateFontIndirectW(const LOGFONTW& description)
{
    using platform::Font;
    // The limit also keeps em_size_for from negating the lowest int, which would overflow.
    if (description.lfHeight < -Font::max_height || description.lfHeight > Font::max_height)
        return nullptr;
    return std::make_unique<Font>(description);
}

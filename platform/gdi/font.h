#pragma once

#include "platform/gdi/handles.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// The length of a face name's field, with its terminator.
constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    // In pixels: of the em when negative, of the line when positive. 0 is the system's size.
    int lfHeight = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;

    // A face that is not installed gives the system's.
    std::u16string lfFaceName = {};

    friend bool operator==(const LOGFONTW&, const LOGFONTW&) = default;
};

namespace platform {

class Typeface;
struct Glyph;

// A typeface at one size. Characters that the typeface lacks are borrowed from other installed
// fonts and stand on the same baseline. There is no kerning: a text is as wide as its characters.
class Font {
public:
    static constexpr int max_height = 512;

    static Font& system();

    // The height must lie within max_height.
    explicit Font(const LOGFONTW& description);

    const LOGFONTW& description() const { return description_; }
    int em_size() const { return em_size_; }
    int ascent() const { return ascent_; }
    int line_height() const { return ascent_ + descent_; }

    // The width of the text as one line.
    int text_width(std::u16string_view text) const;

    // The width of each start of the text, from the empty one to the whole: the text_width of its
    // first 0, 1, 2 ... units, measured in one pass. A start that ends inside a surrogate pair is
    // as wide as the one before the pair.
    std::vector<int> start_widths(std::u16string_view text) const;

    // Valid until the next glyph of any font is asked for.
    const Glyph& glyph(char32_t character) const;

private:
    LOGFONTW description_;
    Typeface* typeface_; // none on a host without fonts
    int em_size_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
};

} // namespace platform

// None for a height beyond Font::max_height.
std::unique_ptr<platform::Font> CreateFontIndirectW(const LOGFONTW& description);

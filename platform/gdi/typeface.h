#pragma once

#include "platform/gdi/glyph.h"

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

// One face of an installed outline font, opened with FreeType.
class Typeface {
public:
    // None when the file cannot be read or has no outlines.
    static std::unique_ptr<Typeface> open(FT_LibraryRec_* library, const std::string& file,
                                          int index);

    explicit Typeface(FT_FaceRec_* face);

    bool has(char32_t character) const;

    // The line's extent above and below the baseline, in ems.
    double ascent() const;
    double descent() const;

    // A character that the face lacks shows as its box. A face that is not bold or italic by design
    // is thickened or slanted.
    Glyph render(char32_t character, GlyphStyle style);

private:
    struct Closer {
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_FaceRec_, Closer> face_;
    int em_size_ = 0;
};

} // namespace platform

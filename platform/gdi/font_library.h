#pragma once

#include "platform/gdi/glyph.h"
#include "platform/gdi/typeface.h"

#include <fontconfig/fontconfig.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {

// The host's fonts, found through Fontconfig, and the glyphs rendered from them so far. A typeface
// is opened when it is first needed and stays open.
class FontLibrary {
public:
    static FontLibrary& instance();

    // The family when it is installed, otherwise the system's. None on a host without fonts.
    Typeface* find(const std::string& family, bool bold, bool italic);

    // From another typeface when the given one lacks the character. Valid until the next call.
    const Glyph& glyph(Typeface& typeface, char32_t character, GlyphStyle style);

private:
    struct Deleter {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FcConfig* config) const { FcConfigDestroy(config); }
        void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
        void operator()(FcCharSet* characters) const { FcCharSetDestroy(characters); }
    };

    template <typename T>
    using Owned = std::unique_ptr<T, Deleter>;

    FontLibrary();

    Typeface* match(FcPattern& wanted);
    Typeface* find_fallback(char32_t character);

    Owned<FcConfig> config_;
    Owned<FT_LibraryRec_> freetype_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> typefaces_by_file_;
    std::map<std::tuple<std::string, bool, bool>, Typeface*> matches_;
    std::vector<Typeface*> fallbacks_;
    std::map<std::tuple<char32_t, GlyphStyle, const Typeface*>, Glyph> glyphs_;
    std::size_t glyph_bytes_ = 0;
};

} // namespace platform

/*
 * Turns a family and style into an open Typeface, and a character into a rendered Glyph, and keeps
 * both for later calls. Searches by name and for a missing character end in the same match, so
 * several requests can share one Typeface. The other containers hold plain pointers into
 * typefaces_by_file_, which never drops an entry. Nothing here locks, so calls must not overlap.
 */
#include "platform/gdi/font_library.h"

#include <freetype/freetype.h>

namespace platform {

namespace {

// The two families that are installed with the program. Naming them keeps the skins' layout the
// same whatever the desktop prefers.
constexpr const char* system_family = "DejaVu Sans";
constexpr const char* chinese_family = "WenQuanYi Micro Hei";

// Several thousand glyphs of the sizes that skins use. A full cache starts anew.
constexpr std::size_t glyph_cache_bytes = 4 << 20;

void add_family(FcPattern& pattern, const char* family)
{
    FcPatternAddString(&pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

} // namespace

// Runs after the typefaces have closed their faces, because freetype_ is declared before
// typefaces_by_file_ and members are destroyed in reverse order. FT_Done_FreeType frees faces that
// are still open, so closing one later would free it twice.
void FontLibrary::Deleter::operator()(FT_Library library) const
{
    FT_Done_FreeType(library);
}

FontLibrary& FontLibrary::instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
    : config_(FcInitLoadConfigAndFonts())
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        freetype_.reset(library);
}

Typeface* FontLibrary::find(const std::string& family, bool bold, bool italic)
{
    // A search that finds nothing leaves null in the entry, so it is not repeated.
    const auto [entry, is_new] = matches_.try_emplace({family, bold, italic});
    if (is_new) {
        const Owned<FcPattern> wanted(FcPatternCreate());
        if (!family.empty())
            add_family(*wanted, family.c_str());
        add_family(*wanted, system_family);
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        entry->second = match(*wanted);
    }
    return entry->second;
}

const Glyph& FontLibrary::glyph(Typeface& typeface, char32_t character, GlyphStyle style)
{
    // Emptying comes before the lookup, so it cannot destroy the glyph about to be returned. The
    // cache may therefore pass its limit by one glyph.
    if (glyph_bytes_ > glyph_cache_bytes) {
        glyphs_.clear();
        glyph_bytes_ = 0;
    }

    // The key holds the requested typeface even when a fallback renders the glyph, so a repeat
    // skips the fallback search too.
    const auto [entry, is_new] = glyphs_.try_emplace({character, style, &typeface});
    if (is_new) {
        Typeface* fallback = typeface.has(character) ? nullptr : find_fallback(character);
        entry->second = (fallback ? *fallback : typeface).render(character, style);
        glyph_bytes_ += sizeof *entry + entry->second.coverage.size();
    }
    return entry->second;
}

Typeface* FontLibrary::match(FcPattern& wanted)
{
    if (!config_ || !freetype_)
        return nullptr;

    // Typeface::open refuses a face that cannot be scaled.
    FcPatternAddBool(&wanted, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config_.get(), &wanted, FcMatchPattern);
    FcDefaultSubstitute(&wanted);
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> found(FcFontMatch(config_.get(), &wanted, &result));

    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

    const std::string path = reinterpret_cast<const char*>(file);
    std::unique_ptr<Typeface>& typeface = typefaces_by_file_[{path, index}];
    if (!typeface)
        typeface = Typeface::open(freetype_.get(), path, index);
    return typeface.get();
}

Typeface* FontLibrary::find_fallback(char32_t character)
{
    // A face that had one missing character usually has the next, which saves a search.
    for (Typeface* fallback : fallbacks_) {
        if (fallback->has(character))
            return fallback;
    }

    const Owned<FcCharSet> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    const Owned<FcPattern> wanted(FcPatternCreate());
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    add_family(*wanted, chinese_family);

    Typeface* found = match(*wanted);
    // Fontconfig gives its nearest font even when that one lacks the character.
    if (!found || !found->has(character))
        return nullptr;
    return fallbacks_.emplace_back(found);
}

} // namespace platform

#include "platform/gdi/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>

#include <algorithm>

namespace platform {

namespace {

// FreeType measures in 64ths of a pixel.
constexpr FT_Pos one_pixel = 64;

// The font's own hints put level strokes on whole pixels, which keeps small text crisp. The
// automatic hinter moves upright ones as well, and spaces the letters unevenly.
constexpr FT_Int32 load_flags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;

// Thickens mainly sideways: the level strokes of a small Chinese character have no room to grow.
void embolden(FT_GlyphSlot slot, int em_size)
{
    const FT_Pos strength = em_size * one_pixel / 24;
    FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
}

Glyph copy_glyph(FT_GlyphSlot slot)
{
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);

    Glyph glyph;
    glyph.box = RECT{0, 0, width, height}.moved_by(slot->bitmap_left, -slot->bitmap_top);
    glyph.advance = std::max(0, static_cast<int>((slot->advance.x + one_pixel / 2) / one_pixel));
    glyph.coverage.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, width, glyph.coverage.begin() + y * width);
    return glyph;
}

} // namespace

void Typeface::Closer::operator()(FT_Face face) const
{
    FT_Done_Face(face);
}

std::unique_ptr<Typeface> Typeface::open(FT_Library library, const std::string& file, int index)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0)
        return nullptr;
    auto typeface = std::make_unique<Typeface>(face);
    return FT_IS_SCALABLE(face) ? std::move(typeface) : nullptr;
}

Typeface::Typeface(FT_Face face)
    : face_(face)
{
}

bool Typeface::has(char32_t character) const
{
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

double Typeface::ascent() const
{
    return static_cast<double>(face_->ascender) / face_->units_per_EM;
}

double Typeface::descent() const
{
    return static_cast<double>(-face_->descender) / face_->units_per_EM;
}

Glyph Typeface::render(char32_t character, GlyphStyle style)
{
    if (em_size_ != style.em_size) {
        FT_Set_Pixel_Sizes(face_.get(), 0, style.em_size);
        em_size_ = style.em_size;
    }
    if (FT_Load_Char(face_.get(), character, load_flags) != 0)
        return {};

    const FT_GlyphSlot slot = face_->glyph;
    if (style.bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD))
        embolden(slot, style.em_size);
    if (style.italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC))
        FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    return copy_glyph(slot);
}

} // namespace platform

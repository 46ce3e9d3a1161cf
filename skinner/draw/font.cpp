/*
 * Ties a font to a shared system font by spec and scale, and measures text with it.
 */
#include "skinner/draw/font.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "skinner/draw/font_rep.h"
#include "skinner/draw/shared_cache.h"

namespace skinner {

namespace {

using FontCache = SharedCache<FontKey, FontRep>;

} // namespace

void Font::assign_spec(std::u16string_view spec)
{
    // One cache serves all fonts, so equal specs at equal scales share a FontRep.
    static FontCache cache;
    rep_ = cache.acquire({std::u16string(spec), scale_});
}

Point Font::text_extent(std::u16string_view text) const
{
    return rep_ ? skinner::text_extent(rep_->handle(), text) : Point{};
}

Point text_extent(HFONT font, std::u16string_view text)
{
    const auto dc = CreateCompatibleDC(nullptr);
    SelectObject(dc.get(), font);
    RECT box;
    // DT_CALCRECT draws nothing: it writes the extent into the box and returns the height.
    const int height = DrawTextW(dc.get(), text, box, DT_CALCRECT);
    return {box.right, height};
}

} // namespace skinner

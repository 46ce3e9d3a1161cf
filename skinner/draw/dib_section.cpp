#include "skinner/draw/dib_section.h"

#include "platform/gdi/color.h"
#include "skinner/draw/hdc_selector.h"
#include "skinner/draw/nine_patch.h"

namespace skinner {

namespace {

using platform::Pixel;

constexpr int alpha_shift = 24;

} // namespace

DibSection::DibSection(const RECT& area)
    : area_(area)
    , bitmap_(CreateDIBSection(area.width(), area.height()))
{
}

std::optional<DibSection> DibSection::from_screen(Canvas& canvas, const RECT& area)
{
    DibSection section(area);
    if (!section.bitmap_)
        return std::nullopt;

    const HDCSelector surface(canvas.dc(), section.bitmap_.get());
    BitBlt(surface.dc(), 0, 0, area.width(), area.height(), canvas.dc(), area.left, area.top,
           SRCCOPY);
    for (Pixel& pixel : section.bitmap_->pixels())
        pixel |= Pixel{255} << alpha_shift;
    return section;
}

std::optional<DibSection> DibSection::from_picture(const Picture& picture, Point from, Point to,
                                                   const RECT& area)
{
    DibSection section(area);
    if (!section.bitmap_)
        return std::nullopt;

    const HDCSelector surface(nullptr, section.bitmap_.get());
    const auto draw = [&](HBITMAP bitmap, RasterOperation operation) {
        const HDCSelector source(nullptr, bitmap);
        const Point corner = {area.left, area.top};
        draw_nine_patch({surface.dc(), source.dc(), nullptr, operation}, from - corner, to - corner,
                        picture);
    };

    // The alpha image is grey, so its blue byte is its level. Blits and fills leave the fourth byte
    // alone, which keeps the level through the second pass.
    draw(picture.image()->mask_or_alpha(), SRCCOPY);
    for (Pixel& pixel : section.bitmap_->pixels())
        pixel <<= alpha_shift;
    draw(picture.image()->color(), SRCPAINT);
    return section;
}

void DibSection::blend(const DibSection& over)
{
    const auto pixels = bitmap_->pixels();
    // The fourth byte of `over` is its weight. What the blend leaves in the fourth byte is never
    // read: blitting to the screen copies only the colours.
    std::ranges::transform(pixels, over.bitmap_->pixels(), pixels.begin(),
                           [](Pixel under, Pixel above) {
                               return platform::mix_colors(under, above, above >> alpha_shift);
                           });
}

void DibSection::blit(Canvas& canvas) const
{
    const HDCSelector surface(canvas.dc(), bitmap_.get());
    BitBlt(canvas.dc(), area_.left, area_.top, area_.width(), area_.height(), surface.dc(), 0, 0,
           SRCCOPY);
}

void blend_picture(Canvas& canvas, Point from, Point size, const Picture& picture)
{
    // Surfaces of a few rows stay in the processor's cache.
    constexpr int strip_height = 16;

    const RECT area = platform::intersection(make_rect(from, size), GetClipBox(canvas.dc()));
    for (int top = area.top; top < area.bottom; top += strip_height) {
        const RECT strip = {area.left, top, area.right, std::min(top + strip_height, area.bottom)};
        auto screen = DibSection::from_screen(canvas, strip);
        const auto over = DibSection::from_picture(picture, from, from + size, strip);
        if (!screen || !over)
            return;
        screen->blend(*over);
        screen->blit(canvas);
    }
}

} // namespace skinner

#pragma once

// Pictures with an alpha image are blended in software, between two 32-bit surfaces.

#include "platform/gdi/bitmap.h"
#include "skinner/draw/canvas.h"
#include "skinner/draw/picture.h"

#include <memory>
#include <optional>

namespace skinner {

// A surface that stands for an area of a canvas. The fourth byte of a pixel is its alpha.
class DibSection {
public:
    // Both give none when the surface cannot be made.
    static std::optional<DibSection> from_screen(Canvas& canvas, const RECT& area);

    // That area of the picture as it is when drawn over [from, to).
    static std::optional<DibSection> from_picture(const Picture& picture, Point from, Point to,
                                                  const RECT& area);

    // Lays a surface of the same area over this one. An alpha of 255 leaves 1/256 of what was
    // there.
    void blend(const DibSection& over);

    void blit(Canvas& canvas) const;

private:
    explicit DibSection(const RECT& area);

    RECT area_;
    std::unique_ptr<platform::Bitmap> bitmap_;
};

// Works on no more of the picture than the clip lets through.
void blend_picture(Canvas& canvas, Point from, Point size, const Picture& picture);

} // namespace skinner

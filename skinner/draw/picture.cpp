/*
 * Turns a picture's slices into pixels on a canvas, and answers whether a point hits a pixel that
 * shows. Drawing hands the slices to blend_picture or draw_nine_patch, while hit testing runs the
 * same layout backwards for a single point, so a change to the tiling or stretching must be made
 * on both sides.
 */
#include "skinner/draw/picture.h"

#include "skinner/draw/dib_section.h"
#include "skinner/draw/hdc_selector.h"
#include "skinner/draw/nine_patch.h"

#include <cstdint>
#include <utility>

namespace skinner {

namespace {

constexpr COLORREF transparent = RGB(0, 0, 0);

// The image's coordinate that shows at `offset` within a drawn size. Borders count as not shrunk.
int map_to_source(int Point::*axis, Point offset, Point size, const Slices& slices)
{
    const int near = slices.inner_top_left.*axis - slices.outer_top_left.*axis;
    if (offset.*axis <= near)
        return slices.outer_top_left.*axis + offset.*axis;

    const int far = slices.outer_bottom_right.*axis - slices.inner_bottom_right.*axis;
    if (offset.*axis >= size.*axis - far)
        return slices.outer_bottom_right.*axis - (size.*axis - offset.*axis);

    // With borders of 10, a source centre from 10 to 20 and a drawn size of 100, offset 57 lies 47
    // into the centre. Stretched, that is 10 + 47 * 10 / 80 = 15; tiled, it is 10 + 47 % 10 = 17.
    const int into_centre = offset.*axis - near;
    const int source_centre = slices.inner_bottom_right.*axis - slices.inner_top_left.*axis;
    if (slices.stretch) {
        // Above zero here, since the offset lies past the near border and before the far one.
        const int centre = size.*axis - far - near;
        return slices.inner_top_left.*axis +
               static_cast<int>(std::int64_t{into_centre} * source_centre / centre);
    }
    return source_centre == 0 ? 0 : slices.inner_top_left.*axis + into_centre % source_centre;
}

void draw_picture(const Image& image, Canvas& canvas, Point from, Point size,
                  const Picture& picture)
{
    if (image.has_alpha()) {
        blend_picture(canvas, from, size, picture);
        return;
    }
    const HDCSelector color(canvas.dc(), image.color());
    const HDCSelector mask(canvas.dc(), image.mask_or_alpha());
    draw_nine_patch({canvas.dc(), color.dc(), mask.dc(), SRCCOPY}, from, from + size, picture);
}

} // namespace

// The image must not be null, as its size is read at once. That is read through image_, which is
// declared before slices_, because the parameter has been moved from.
Picture::Picture(std::shared_ptr<const Image> image, bool stretch)
    : image_(std::move(image))
    , slices_{{}, {}, image_->size(), image_->size(), stretch}
{
}

Point Picture::size() const
{
    return slices_.outer_bottom_right - slices_.outer_top_left;
}

Point Picture::border_size() const
{
    return size() - (slices_.inner_bottom_right - slices_.inner_top_left);
}

void Picture::draw(Canvas& canvas, Point position, Point size) const
{
    if (image_ && image_->is_valid())
        draw_picture(*image_, canvas, within_reach(position), within_reach(size), *this);
}

bool Picture::hit_test(Point point, Point position, Point size) const
{
    const RECT drawn = make_rect(position, size);
    if (!image_ || !drawn.contains({point.x, point.y}))
        return false;
    // Without a mask every pixel shows, so the rectangle alone decides.
    if (!image_->mask_or_alpha())
        return true;

    const Point offset = point - Point{drawn.left, drawn.top};
    const Point drawn_size = {drawn.width(), drawn.height()};
    const HDCSelector mask(nullptr, image_->mask_or_alpha());
    return GetPixel(mask.dc(), map_to_source(&Point::x, offset, drawn_size, slices_),
                    map_to_source(&Point::y, offset, drawn_size, slices_)) != transparent;
}

} // namespace skinner

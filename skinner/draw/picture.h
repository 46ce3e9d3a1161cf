#pragma once

#include "skinner/draw/canvas.h"
#include "skinner/draw/geometry.h"
#include "skinner/draw/image.h"
#include "skinner/draw/slices.h"

#include <memory>

namespace skinner {

// A shared image, and the slices by which it fills a rectangle of any size. Cheap to copy.
class Picture {
public:
    // An empty picture draws nothing and is never hit.
    Picture() = default;

    // The whole image, without borders.
    Picture(std::shared_ptr<const Image> image, bool stretch);

    void reset() { image_.reset(); }

    // None for an empty picture. An image that failed to load is there, but is not valid.
    const Image* image() const { return image_.get(); }

    // For a picture that has an image.
    const ImageKey& key() const { return image_->key(); }

    const Slices& slices() const { return slices_; }
    Point size() const;

    // The room that the borders need.
    Point border_size() const;

    void set_outer_top_left(Point point) { slices_.outer_top_left = within_reach(point); }
    void set_inner_top_left(Point point) { slices_.inner_top_left = within_reach(point); }
    void set_inner_bottom_right(Point point) { slices_.inner_bottom_right = within_reach(point); }
    void set_outer_bottom_right(Point point) { slices_.outer_bottom_right = within_reach(point); }
    void set_stretch(bool stretch) { slices_.stretch = stretch; }

    void draw(Canvas& canvas, Point position, Point size) const;

    // Whether the point lies on a pixel that is not wholly transparent when the picture is drawn
    // so.
    bool hit_test(Point point, Point position, Point size) const;

private:
    std::shared_ptr<const Image> image_;
    Slices slices_;
};

} // namespace skinner

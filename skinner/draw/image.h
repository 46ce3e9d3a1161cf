#pragma once

#include "base/nocopy.h"
#include "platform/gdi/bitmap.h"
#include "skinner/draw/geometry.h"

#include <compare>
#include <cstddef>
#include <memory>
#include <string>

namespace skinner {

struct ImageKey {
    int scale = 1;

    // A skin archive, or any file in a folder of loose images.
    std::u16string archive_path;
    std::u16string name;

    friend auto operator<=>(const ImageKey&, const ImageKey&) = default;
};

// The bitmaps of one picture name at one scale: the colours, and perhaps a mask ("_1") or an alpha
// image ("_8"). A variant made for the scale ("_x2") is used as it is; otherwise they are enlarged.
class Image : liba::Nocopy {
public:
    explicit Image(ImageKey key);
    ~Image();

    bool is_valid() const { return color_ != nullptr; }
    const ImageKey& key() const { return key_; }
    int scale() const { return key_.scale; }

    // The size as loaded, before any enlarging.
    Point size() const { return size_; }

    HBITMAP color() const { return color_.get(); }
    HBITMAP mask_or_alpha() const { return mask_or_alpha_.get(); }
    bool has_alpha() const { return has_alpha_; }

private:
    bool load(const std::u16string& name);
    bool rescale();
    std::size_t pixel_count() const;

    ImageKey key_;
    Point size_;
    std::unique_ptr<platform::Bitmap> color_;
    std::unique_ptr<platform::Bitmap> mask_or_alpha_;
    bool has_alpha_ = false;
};

} // namespace skinner

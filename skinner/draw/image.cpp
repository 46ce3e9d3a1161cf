/*
 * Loads the bitmaps of one image key and holds them within a pixel budget that all images share.
 * The constructor loads, enlarges if it must, and then either charges the bitmaps to the budget or
 * drops them; the destructor gives the charge back. An image that fails still exists, without
 * bitmaps, and is_valid() tells.
 */
#include "skinner/draw/image.h"

#include "base/log.h"
#include "base/path.h"
#include "base/text.h"
#include "base/zip_file.h"
#include "platform/gdi/raster.h"
#include "skinner/draw/hdc_selector.h"
#include "skinner/draw/image_loader.h"

#include <utility>

namespace skinner {

namespace {

using platform::Bitmap;

// A small archive can name thousands of huge pictures, so all images together get 128 MiB.
constexpr std::size_t max_live_pixels = 32 << 20;
// The sum of pixel_count() over the living images. Bitmaps must not change after construction, or
// the destructor would subtract another number than was added.
std::size_t live_pixels = 0;

// A bitmap `scale` times as large, filled from the top left `area` of the given one.
std::unique_ptr<Bitmap> enlarged(Bitmap& bitmap, Point area, int scale)
{
    const Point size = Point{bitmap.width(), bitmap.height()} * scale;
    std::unique_ptr<Bitmap> result = CreateCompatibleBitmap(nullptr, size.x, size.y);
    if (result) {
        const HDCSelector from(nullptr, &bitmap);
        const HDCSelector to(nullptr, result.get());
        StretchBlt(to.dc(), 0, 0, area.x * scale, area.y * scale, from.dc(), 0, 0, area.x, area.y,
                   SRCCOPY);
    }
    return result;
}

} // namespace

Image::Image(ImageKey key)
    : key_(std::move(key))
{
    // For "button" at scale 2, "button_x2" is tried first and used unscaled; only if it has no
    // colour image is "button" loaded and enlarged.
    const bool made = scale() == 1 ? load(key_.name)
                                   : load(key_.name + u"_x" + liba::format_int(scale())) ||
                                         (load(key_.name) && rescale());
    // Dropping everything makes the charge below zero, so an image over budget takes no room from
    // later ones. size() may still give the loaded size.
    if (!made || live_pixels + pixel_count() > max_live_pixels) {
        color_.reset();
        mask_or_alpha_.reset();
        has_alpha_ = false;
    }
    live_pixels += pixel_count();
}

Image::~Image()
{
    live_pixels -= pixel_count();
}

bool Image::load(const std::u16string& name)
{
    const std::u16string path = os::expand_path_macros(key_.archive_path);
    const std::u16string folder = os::folder_part(path);
    liba::ZipFile archive(path);

    color_ = load_image(name, folder, archive);
    if (!color_)
        return false;
    size_ = {color_->width(), color_->height()};

    // A "_1" mask wins over a "_8" alpha image, which is then not looked for. With neither, the
    // image still loads.
    mask_or_alpha_ = load_image(name + u"_1", folder, archive);
    if (!mask_or_alpha_) {
        mask_or_alpha_ = load_image(name + u"_8", folder, archive);
        has_alpha_ = mask_or_alpha_ != nullptr;
    }
    return true;
}

bool Image::rescale()
{
    os::get_log() << "bmp: Width=" << size_.x << " Height=" << size_.y
                  << " bmBitsPixel=" << Bitmap::bits_per_pixel << " bmPlanes=1\n";
    // size_ keeps the loaded size: a 10 by 10 image at scale 2 has a 20 by 20 bitmap and still
    // reports 10 by 10.
    color_ = enlarged(*color_, size_, scale());
    if (!mask_or_alpha_)
        return color_ != nullptr;

    os::get_log() << "bitmap_info_a: bmBitsPixel=" << Bitmap::bits_per_pixel << " bmPlanes=1\n";
    mask_or_alpha_ = enlarged(*mask_or_alpha_, size_, scale());
    return color_ && mask_or_alpha_;
}

std::size_t Image::pixel_count() const
{
    return (color_ ? color_->pixels().size() : 0) +
           (mask_or_alpha_ ? mask_or_alpha_->pixels().size() : 0);
}

} // namespace skinner

/*
 * Checks a requested size before any pixels are allocated; both device calls go through that check
 * and give null for a size it refuses.
 */
#include "platform/gdi/bitmap.h"

namespace platform {

std::unique_ptr<Bitmap> Bitmap::create(std::int64_t width, std::int64_t height)
{
    // The sides are tested first, so the product is at most 100 million and cannot overflow; the
    // pixel limit then refuses even 10,000 by 10,000.
    if (width < 1 || height < 1 || width > max_side || height > max_side ||
        width * height > max_pixels)
        return nullptr;
    return std::make_unique<Bitmap>(static_cast<int>(width), static_cast<int>(height));
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<std::size_t>(width) * height, fill)
{
}

} // namespace platform

std::unique_ptr<platform::Bitmap> CreateCompatibleBitmap(HDC, int width, int height)
{
    return platform::Bitmap::create(width, height);
}

std::unique_ptr<platform::Bitmap> CreateDIBSection(int width, int height)
{
    return platform::Bitmap::create(width, height);
}

#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Pixels in memory, top row first, with no gap between the rows. Every bitmap of this device has 32
// bits a pixel, so each one can serve as a section whose owner works on the pixels directly.
class Bitmap {
public:
    static constexpr int bits_per_pixel = 32;
    static constexpr int max_side = 10'000;
    static constexpr int max_pixels = 4096 * 4096;

    // A black bitmap, or none when the size is empty or beyond the limits.
    static std::unique_ptr<Bitmap> create(std::int64_t width, std::int64_t height);

    Bitmap() = default;

    // For a size that is known to be sound.
    Bitmap(int width, int height, Pixel fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    RECT bounds() const { return {0, 0, width_, height_}; }

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> row(int y) { return pixels().subspan(index(0, y), width_); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(index(0, y), width_); }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    Pixel at(int x, int y) const { return pixels_[index(x, y)]; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace platform

// Both are Bitmap::create, as the device has only one kind of bitmap.
std::unique_ptr<platform::Bitmap> CreateCompatibleBitmap(HDC reference, int width, int height);
std::unique_ptr<platform::Bitmap> CreateDIBSection(int width, int height);

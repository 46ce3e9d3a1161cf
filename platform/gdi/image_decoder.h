#pragma once

// Turns the bytes of a picture file into a bitmap. A picture that is damaged, or larger than a
// bitmap can be, gives none.

#include "platform/gdi/bitmap.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// A GIF, BMP or JPEG, recognised by its content.
std::unique_ptr<Bitmap> decode_image(std::span<const std::uint8_t> file);

// The first frame. A transparent pixel shows its palette colour.
std::unique_ptr<Bitmap> decode_gif(std::span<const std::uint8_t> file);

// 1, 4, 8, 16, 24 or 32 bits a pixel, stored in either direction.
std::unique_ptr<Bitmap> decode_bmp(std::span<const std::uint8_t> file);

std::unique_ptr<Bitmap> decode_jpeg(std::span<const std::uint8_t> file);

// The fourth byte of a pixel is its alpha, not premultiplied.
std::unique_ptr<Bitmap> decode_png(std::span<const std::uint8_t> file);

} // namespace platform

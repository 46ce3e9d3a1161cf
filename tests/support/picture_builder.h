#pragma once

// Picture files made from a bitmap. They throw when the format cannot hold it.

#include "platform/gdi/bitmap.h"
#include "tests/support/temporary_storage.h"

namespace test {

enum class RowOrder { BottomUp, TopDown };
enum class Interlace { No, Yes };
enum class PngAlpha { None, FourthByte };

// 1, 4 or 8 bits with a palette; 16, 24 or 32 without.
Bytes build_bmp(const platform::Bitmap& bitmap, int bits = 24, RowOrder order = RowOrder::BottomUp);

Bytes build_gif(const platform::Bitmap& bitmap, Interlace interlace = Interlace::No);
Bytes build_jpeg(const platform::Bitmap& bitmap);
Bytes build_png(const platform::Bitmap& bitmap, PngAlpha alpha = PngAlpha::None);

} // namespace test

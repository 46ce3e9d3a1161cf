#pragma once

// Small bitmaps written as text, a character to a pixel: "." is black, "#" is white, "R", "G" and
// "B" are the primary colours, and each small letter is a colour of its own.

#include "platform/gdi/bitmap.h"

#include <string>
#include <vector>

namespace test {

using Sketch = std::vector<std::string>;

platform::Bitmap to_bitmap(const Sketch& sketch);

// A colour that has no character shows as "?". The fourth byte does not count.
Sketch to_sketch(const platform::Bitmap& bitmap);

// The smallest rectangle that holds every pixel that is not black.
RECT inked_area(const platform::Bitmap& bitmap);

} // namespace test

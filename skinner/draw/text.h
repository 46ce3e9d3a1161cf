#pragma once

// One line of text, aligned in a box and clipped to it.

#include "skinner/draw/alignment.h"
#include "skinner/draw/canvas.h"
#include "skinner/draw/color.h"
#include "skinner/draw/font.h"

#include <string_view>

namespace skinner {

void draw_text(const Font& font, Canvas& canvas, Color color, std::u16string_view text,
               Point position, Point size, HAlignment horizontal, VAlignment vertical);

// A text that is not narrower than the box loses its end to an ellipsis.
void draw_text_ellipsis(const Font& font, Canvas& canvas, Color color, std::u16string_view text,
                        Point position, Point size, HAlignment horizontal, VAlignment vertical);

} // namespace skinner

#pragma once

#include "skinner/draw/blit.h"
#include "skinner/draw/picture.h"

namespace skinner {

// Lays the picture's slices over [from, to): the corners one to one, the edges and the centre tiled
// or stretched. Borders that do not fit shrink evenly, losing their inner parts.
void draw_nine_patch(const BlitContext& context, Point from, Point to, const Picture& picture);

} // namespace skinner

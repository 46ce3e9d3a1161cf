#pragma once

#include "skinner/draw/color.h"
#include "skinner/draw/font.h"
#include "skinner/draw/picture.h"

namespace skinner {

// One visual state of a control.
struct Look {
    Picture picture;
    Font font;
    Color color;
};

} // namespace skinner

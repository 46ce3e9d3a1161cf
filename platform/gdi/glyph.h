#pragma once

#include "platform/geometry.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

struct GlyphStyle {
    int em_size = 0;
    bool bold = false;
    bool italic = false;

    friend auto operator<=>(const GlyphStyle&, const GlyphStyle&) = default;
};

// One character, rendered.
struct Glyph {
    // Measured from the pen, which stands on the baseline.
    RECT box;

    // How much of each pixel of the box is inked, 0 to 255, row by row.
    std::vector<std::uint8_t> coverage;

    int advance = 0;
};

} // namespace platform

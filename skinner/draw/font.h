#pragma once

#include "platform/gdi/handles.h"
#include "skinner/draw/geometry.h"

#include <memory>
#include <string_view>

namespace skinner {

class FontRep;

// A shared system font, named by a spec such as "14 1 0 0 Tahoma": the size in points, bold,
// italic, underline and the face. Cheap to copy.
class Font {
public:
    // An empty font draws nothing and measures (0, 0).
    Font() = default;

    // The scale multiplies the size of every spec that is assigned.
    explicit Font(int scale)
        : scale_(scale)
    {
    }

    // With a spec that gives no system font, text is drawn in the device context's current font.
    void assign_spec(std::u16string_view spec);

    // None for an empty font.
    const FontRep* handle() const { return rep_.get(); }
    int scale() const { return scale_; }

    // The widest line by the height of all lines. An empty text is one line high.
    Point text_extent(std::u16string_view text) const;

private:
    std::shared_ptr<const FontRep> rep_;
    int scale_ = 1;
};

// None stands for the system's font.
Point text_extent(HFONT font, std::u16string_view text);

} // namespace skinner

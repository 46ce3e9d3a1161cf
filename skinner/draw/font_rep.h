#pragma once

#include "platform/gdi/font.h"

#include <compare>
#include <memory>
#include <string>

namespace skinner {

struct FontKey {
    std::u16string spec;
    int scale = 1;

    friend auto operator<=>(const FontKey&, const FontKey&) = default;
};

// The system font of one font spec at one scale.
class FontRep {
public:
    explicit FontRep(const FontKey& key);

    // None when the text does not parse or the system cannot make the font.
    HFONT handle() const { return font_.get(); }

private:
    std::unique_ptr<platform::Font> font_;
};

} // namespace skinner

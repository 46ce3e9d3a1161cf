/*
 * Parses a font spec into a system font once, at construction. The numbers are taken off the front
 * of the text in order and what is left is the face name; a failure at any step leaves the handle
 * none.
 */
#include "skinner/draw/font_rep.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/gdi/device_context.h"
#include "platform/windowing/painting.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace skinner {

namespace {

// Skins are drawn for 96 dots an inch times their scale, whatever the screen says of itself.
constexpr int dots_per_inch = 96;
constexpr int points_per_inch = 72;

int pixel_height(int points, int scale)
{
    // A negative height asks GDI for a character height rather than a cell height. 14 points at
    // scale 1 give 14 * -96 / 72 = -18, rounded towards zero; at scale 2 they give -37.
    const std::int64_t height = std::int64_t{points} * scale * -dots_per_inch / points_per_inch;
    return static_cast<int>(std::clamp<std::int64_t>(height, INT_MIN, INT_MAX));
}

// This value only goes into the log; the font's height does not depend on it.
int screen_dots_per_inch()
{
    const HDC screen = GetDC(nullptr);
    const int dots = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dots;
}

} // namespace

FontRep::FontRep(const FontKey& key)
{
    // Each scan below moves this view past the number it reads, so their order is the order of the
    // spec.
    std::u16string_view rest = key.spec;
    const std::optional<int> points = liba::scan_int(rest);
    const std::optional<int> bold = liba::scan_int(rest);
    const std::optional<int> italic = liba::scan_int(rest);
    const std::optional<int> underline = liba::scan_int(rest);
    if (!points || !bold || !italic || !underline)
        return;
    liba::skip_blanks(rest);

    // LF_FACESIZE counts the closing zero, so a longer face name is cut to one character less.
    const LOGFONTW description = {
        .lfHeight = pixel_height(*points, key.scale),
        .lfWeight = *bold != 0 ? FW_BOLD : FW_NORMAL,
        .lfItalic = *italic != 0,
        .lfUnderline = *underline != 0,
        .lfFaceName = std::u16string(rest.substr(0, LF_FACESIZE - 1)),
    };
    os::get_log() << "Creating font: {" << key.spec << "}\n"
                  << "height=" << *points << " name.scale=" << key.scale << "}\n"
                  << "dpiy=" << screen_dots_per_inch()
                  << " log_font.lfHeight=" << description.lfHeight << "}\n";

    font_ = CreateFontIndirectW(description);
    if (!font_)
        os::get_log() << "ERROR: FontRep::FontRep() Failed to create font\n";
}

} // namespace skinner

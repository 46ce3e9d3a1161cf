/*
 * Gives the shell its measures, fonts and shapes, sized from the height of the bar at the moment
 * of the call. Rounded boxes and symbols share one pixel loop, which asks a distance function how
 * far a pixel lies from the edge and mixes the colour in by the coverage that results.
 */
#include "platform/shell/theme.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/text.h"
#include "platform/windowing/coverage.h"
#include "platform/windowing/system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace platform::theme {

namespace {

constexpr int reference_bar_height = 26;

// Below this, Chinese characters run together.
constexpr int smallest_em = 11;

struct Vector {
    float x;
    float y;
};

// Every symbol is two strokes through three points about its centre.
std::array<Vector, 3> points_of(Symbol symbol)
{
    // Offsets are in pixels of the reference bar, with y growing downwards.
    switch (symbol) {
    case Symbol::Tick:
        return {{{-4, 0}, {-1.3F, 3}, {4, -3}}};
    case Symbol::Right:
        return {{{-1.5F, -3.5F}, {2, 0}, {-1.5F, 3.5F}}};
    case Symbol::Up:
        return {{{-3, 1.5F}, {0, -1.5F}, {3, 1.5F}}};
    case Symbol::Down:
        return {{{-3, -1.5F}, {0, 1.5F}, {3, -1.5F}}};
    }
    return {};
}

float distance_to_stroke(Vector point, Vector from, Vector to)
{
    const Vector along = {to.x - from.x, to.y - from.y};
    const Vector offset = {point.x - from.x, point.y - from.y};
    // The nearest point of the stroke, as a share of its length. The clamp holds it to the ends:
    // for a stroke from (0, 0) to (4, 0), the point (6, 3) gives 24 / 16, cut to 1, and a distance
    // of about 3.6. The two ends must differ, or the divisor is 0.
    const float share = std::clamp((offset.x * along.x + offset.y * along.y) /
                                       (along.x * along.x + along.y * along.y),
                                   0.0F, 1.0F);
    return std::hypot(offset.x - share * along.x, offset.y - share * along.y);
}

// Fills the shape whose edge lies at distance 0.
template <typename Distance>
void fill_shape(HDC dc, const RECT& bounds, COLORREF color, Distance distance)
{
    const RECT area = intersection(bounds, GetClipBox(dc));
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Pixel& pixel = *dc->pixel_address(x, y);
            pixel = mix_by_share(pixel, to_pixel(color), coverage_at(distance(POINT{x, y})));
        }
    }
}

Font& font_of_weight(int weight)
{
    // A map's elements do not move, so the references handed out stay valid when another size or
    // weight is added.
    static std::map<std::pair<int, int>, Font> fonts;
    const int em = std::max(scaled(12), smallest_em);
    return fonts.try_emplace({em, weight}, LOGFONTW{.lfHeight = -em, .lfWeight = weight})
        .first->second;
}

} // namespace

int scaled(int length)
{
    // Half the divisor is added to round to the nearest: at a bar of 40, 7 becomes 293 / 26 = 11.
    return (length * bar_height() + reference_bar_height / 2) / reference_bar_height;
}

Font& regular_font()
{
    return font_of_weight(FW_NORMAL);
}

Font& bold_font()
{
    return font_of_weight(FW_BOLD);
}

void draw_label(HDC dc, std::u16string_view label, RECT box, unsigned alignment, Font& font,
                COLORREF color)
{
    SelectObject(dc, &font);
    SetTextColor(dc, color);
    const auto width_of = [&font](std::u16string_view text) { return font.text_width(text); };
    DrawTextW(dc, fitted_with_ellipsis(label, box.width(), width_of), box,
              alignment | DT_VCENTER | DT_SINGLELINE);
}

void fill_rounded(HDC dc, const RECT& shape, int radius, COLORREF color)
{
    fill_shape(dc, shape, color,
               [&](POINT pixel) { return distance_to_edge(pixel, shape, radius); });
}

void draw_symbol(HDC dc, Symbol symbol, POINT center, COLORREF color)
{
    constexpr float half_thickness = 0.8F;
    const float scale = static_cast<float>(bar_height()) / reference_bar_height;
    const std::array<Vector, 3> points = points_of(symbol);
    const RECT bounds = RECT{center.x, center.y, center.x, center.y}.grown_by(scaled(6));

    fill_shape(dc, bounds, color, [&](POINT pixel) {
        // Measured from the pixel's middle, in units of the reference bar: at a bar of 52, a pixel
        // 3 to the right of the centre is at 3.5 / 2 = 1.75.
        const Vector point = {(static_cast<float>(pixel.x - center.x) + 0.5F) / scale,
                              (static_cast<float>(pixel.y - center.y) + 0.5F) / scale};
        const float distance = std::min(distance_to_stroke(point, points[0], points[1]),
                                        distance_to_stroke(point, points[1], points[2]));
        // Back in screen pixels, and negative inside the stroke.
        return (distance - half_thickness) * scale;
    });
}

} // namespace platform::theme

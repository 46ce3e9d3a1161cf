/*
 * Fills and copies pixels through color_bits, so the other bits of a destination pixel stay as
 * they are. A blit handles its two axes separately: each maps destination coordinates back to the
 * source and finds beforehand the range that lies inside both the clip and the source's surface.
 * The pixel loops can then run without bounds checks. BitBlt is a stretch between equal sizes.
 */
#include "platform/gdi/raster.h"

#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using platform::color_bits;
using platform::Pixel;

// The destination coordinates that a blit draws on one axis.
struct Range {
    int begin = 0;
    int end = 0;

    int size() const { return end - begin; }
    bool empty() const { return end <= begin; }
};

// One axis of a blit. Its numbers are ints and its sizes positive, so a product of two fits in 64
// bits.
struct Axis {
    std::int64_t start;
    std::int64_t size;
    std::int64_t source_start;
    std::int64_t source_size;

    int source_of(int coordinate) const
    {
        return static_cast<int>(source_start + (coordinate - start) * source_size / size);
    }

    // The first destination coordinate whose source is at or beyond the given one.
    std::int64_t first_from(int source) const
    {
        // The clamp keeps the result between start and start + size. The division rounds up, as
        // the inverse of the rounding down in source_of: with 3 source pixels drawn 10 wide,
        // source 1 first appears at (1 * 10 + 2) / 3 = 4, since 4 * 3 / 10 is 1 but 3 * 3 / 10 is
        // 0.
        const auto offset = std::clamp<std::int64_t>(source - source_start, 0, source_size);
        return start + (offset * size + source_size - 1) / source_size;
    }

    // Both edges are exclusive in the same way: the end is the first coordinate that shows a
    // source beyond the range. Ranges that do not meet give equal edges, hence an empty result.
    // Narrowing to int waits until the clip bounds the value.
    Range visible(Range clip, Range source) const
    {
        const auto clipped = [&](int edge) {
            return static_cast<int>(
                std::clamp<std::int64_t>(first_from(edge), clip.begin, clip.end));
        };
        return {clipped(source.begin), clipped(source.end)};
    }
};

void combine(std::span<Pixel> row, const Pixel* source, RasterOperation operation)
{
    switch (operation) {
    case SRCCOPY:
        for (Pixel& pixel : row)
            pixel = (pixel & ~color_bits) | (*source++ & color_bits);
        break;
    case SRCPAINT:
        for (Pixel& pixel : row)
            pixel |= *source++ & color_bits;
        break;
    case SRCAND:
        for (Pixel& pixel : row)
            pixel &= *source++ | ~color_bits;
        break;
    }
}

// Gives the source's rows at the destination's width. A row that repeats is stretched once.
class SourceRows {
public:
    SourceRows(HDC source, const Axis& across, Range columns)
        : source_(source)
        , left_(across.source_of(columns.begin))
    {
        // Empty offsets tell row() to give the source's own memory. A real stretch has at least
        // one offset, because StretchBlt returns early when no column is visible.
        if (across.size == across.source_size)
            return;
        for (int x = columns.begin; x < columns.end; ++x)
            offsets_.push_back(across.source_of(x) - left_);
        stretched_.resize(offsets_.size());
    }

    const Pixel* row(int y)
    {
        const Pixel* pixels = source_->pixel_address(left_, y);
        if (offsets_.empty())
            return pixels;
        // Rows are recognised by address. At double height, destination rows 0 and 1 both show
        // source row 0, and the second reuses the stretched pixels.
        if (pixels != stretched_from_) {
            std::ranges::transform(offsets_, stretched_.begin(), [&](int x) { return pixels[x]; });
            stretched_from_ = pixels;
        }
        return stretched_.data();
    }

private:
    HDC source_;
    int left_;
    std::vector<int> offsets_;
    std::vector<Pixel> stretched_;
    const Pixel* stretched_from_ = nullptr;
};

} // namespace

COLORREF GetPixel(HDC dc, int x, int y)
{
    // The surface decides here, not the clip, so a pixel outside the clip can still be read.
    if (!dc->surface_box().contains({x, y}))
        return CLR_INVALID;
    return platform::to_colorref(*dc->pixel_address(x, y));
}

void FillRect(HDC dc, const RECT& area, COLORREF color)
{
    const RECT visible = platform::intersection(area, dc->clip_box());
    const Pixel fill = platform::to_pixel(color);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (Pixel& pixel : std::span(dc->pixel_address(visible.left, y), visible.width()))
            pixel = (pixel & ~color_bits) | fill;
    }
}

void BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
            RasterOperation operation)
{
    StretchBlt(dc, x, y, width, height, source, source_x, source_y, width, height, operation);
}

void StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                int source_width, int source_height, RasterOperation operation)
{
    // Axis divides by both sizes, so zero must not get past this point.
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return;

    const Axis across = {x, width, source_x, source_width};
    const Axis down = {y, height, source_y, source_height};
    const RECT clip = dc->clip_box();
    const RECT readable = source->surface_box();
    const Range columns = across.visible({clip.left, clip.right}, {readable.left, readable.right});
    const Range rows = down.visible({clip.top, clip.bottom}, {readable.top, readable.bottom});
    if (columns.empty() || rows.empty())
        return;

    SourceRows source_rows(source, across, columns);
    for (int row = rows.begin; row < rows.end; ++row) {
        combine(std::span(dc->pixel_address(columns.begin, row), columns.size()),
                source_rows.row(down.source_of(row)), operation);
    }
}

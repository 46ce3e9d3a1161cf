/*
 * Decodes the first image of a GIF with giflib, straight from memory. Records before it are
 * skipped, then its palette indices become pixels on a bitmap already filled with the background
 * colour. The read callback shortens the span that decode_gif received, so that span must outlive
 * the giflib handle.
 */
#include "platform/gdi/image_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

using Bytes = std::span<const std::uint8_t>;
using Palette = std::array<Pixel, 256>;

struct Pass {
    int first_row;
    int step;
};

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// Gives fewer bytes than asked at the end of the data, which giflib takes as a failed read.
int read_bytes(GifFileType* gif, GifByteType* buffer, int count)
{
    Bytes& rest = *static_cast<Bytes*>(gif->UserData);
    const std::size_t size = std::min<std::size_t>(count, rest.size());
    std::ranges::copy(rest.first(size), buffer);
    rest = rest.subspan(size);
    return static_cast<int>(size);
}

bool skip_extension(GifFileType& gif)
{
    int code = 0;
    GifByteType* block = nullptr;
    bool sound = DGifGetExtension(&gif, &code, &block) == GIF_OK;
    // An extension is a chain of blocks that ends with a null one. The whole chain must be read
    // before the next record can be.
    while (sound && block)
        sound = DGifGetExtensionNext(&gif, &block) == GIF_OK;
    return sound;
}

bool find_first_frame(GifFileType& gif)
{
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(&gif) == GIF_OK;
        if (record != EXTENSION_RECORD_TYPE || !skip_extension(gif))
            break;
    }
    return false;
}

// A colour that the map lacks is black.
Palette make_palette(const ColorMapObject* map)
{
    // An index is one byte, so 256 entries cover even those beyond the map's end.
    Palette palette = {};
    for (int i = 0; map && i < map->ColorCount; ++i)
        palette[i] = make_pixel(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    return palette;
}

bool read_frame(GifFileType& gif, Bitmap& bitmap)
{
    const GifImageDesc& frame = gif.Image;
    const Palette palette = make_palette(frame.ColorMap ? frame.ColorMap : gif.SColorMap);
    // Interlaced rows are stored in four passes. A frame 10 rows high arrives as rows 0 and 8,
    // then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    const auto passes = frame.Interlace ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                        : std::vector<Pass>{{0, 1}};

    std::vector<GifPixelType> indices(frame.Width);
    for (const Pass pass : passes) {
        for (int y = pass.first_row; y < frame.Height; y += pass.step) {
            if (DGifGetLine(&gif, indices.data(), frame.Width) != GIF_OK)
                return false;
            // The bitmap reaches at least frame.Left + frame.Width, so a whole line fits in its
            // row.
            std::ranges::transform(indices, &bitmap.at(frame.Left, frame.Top + y),
                                   [&](GifPixelType index) { return palette[index]; });
        }
    }
    return true;
}

} // namespace

std::unique_ptr<Bitmap> decode_gif(Bytes file)
{
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&file, read_bytes, nullptr));
    if (!gif || !find_first_frame(*gif))
        return nullptr;

    const GifImageDesc& frame = gif->Image;
    if (frame.Width < 1 || frame.Height < 1 || (!frame.ColorMap && !gif->SColorMap))
        return nullptr;

    // Some writers declare a screen that is smaller than their frame.
    std::unique_ptr<Bitmap> bitmap =
        Bitmap::create(std::max(gif->SWidth, frame.Left + frame.Width),
                       std::max(gif->SHeight, frame.Top + frame.Height));
    if (!bitmap)
        return nullptr;
    // The frame may cover only part of the screen; the rest keeps this colour, which is black
    // without a screen palette.
    std::ranges::fill(bitmap->pixels(), make_palette(gif->SColorMap)[gif->SBackGroundColor]);
    return read_frame(*gif, *bitmap) ? std::move(bitmap) : nullptr;
}

} // namespace platform

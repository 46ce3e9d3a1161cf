/*
 * Chooses a decoder by the first two or three bytes alone; content that is too short or of another
 * kind, PNG included, gives null.
 */
#include "platform/gdi/image_decoder.h"

#include <string_view>

namespace platform {

std::unique_ptr<Bitmap> decode_image(std::span<const std::uint8_t> file)
{
    const std::string_view content(reinterpret_cast<const char*>(file.data()), file.size());
    if (content.starts_with("GIF"))
        return decode_gif(file);
    if (content.starts_with("BM"))
        return decode_bmp(file);
    if (content.starts_with("\xFF\xD8"))
        return decode_jpeg(file);
    return nullptr;
}

} // namespace platform

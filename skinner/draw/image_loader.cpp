/*
 * Finds the picture file for a name, reads it whole into memory and decodes it. Archive entries
 * come before loose files, and archive entries and files go through the same size limit and read
 * check.
 */
#include "skinner/draw/image_loader.h"

#include "base/file.h"
#include "base/path.h"
#include "base/shared_buffer.h"
#include "platform/gdi/image_decoder.h"

#include <optional>

namespace skinner {

namespace {

using platform::Bitmap;

// Room for the largest bitmap, uncompressed, with its headers.
constexpr int max_file_size = 5 * Bitmap::max_pixels;

// A file that is missing has no bytes, and so is read whole.
std::optional<liba::SharedBuffer> read_whole(liba::StreamReader& stream)
{
    const int size = stream.size();
    // Checked before the buffer is made, so an oversized file costs no memory.
    if (size > max_file_size)
        return std::nullopt;
    liba::SharedBuffer bytes(size);
    if (stream.read(bytes.writable_data(), size) != size)
        return std::nullopt;
    return bytes;
}

std::unique_ptr<Bitmap> decode_stream(liba::StreamReader& stream)
{
    const std::optional<liba::SharedBuffer> file = read_whole(stream);
    return file ? platform::decode_image(file->bytes()) : nullptr;
}

std::unique_ptr<Bitmap> decode_image_file(std::u16string_view path)
{
    os::File file(path, os::OpenMode::Read);
    return decode_stream(file);
}

} // namespace

std::unique_ptr<Bitmap> load_image(const std::u16string& name, std::u16string_view folder,
                                   liba::ZipFile& archive)
{
    // The search stops at the first entry found, and decode_stream reads that one: ".gif" wins
    // over ".bmp".
    if (archive.find_entry(name + u".gif") || archive.find_entry(name + u".bmp"))
        return decode_stream(archive);

    os::File png_file(os::join_path(folder, name + u".png"), os::OpenMode::Read);
    const std::optional<liba::SharedBuffer> png = read_whole(png_file);
    // A PNG that is too large or reads short ends the search; one that fails to decode lets the
    // loop go on.
    if (!png)
        return nullptr;

    std::unique_ptr<Bitmap> bitmap = platform::decode_png(png->bytes());
    // The first file that decodes wins, and the remaining turns do nothing.
    for (const char16_t* extension : {u".bmp", u".gif", u".jpg"}) {
        if (!bitmap)
            bitmap = decode_image_file(os::native_path(os::join_path(folder, name + extension)));
    }
    return bitmap;
}

} // namespace skinner

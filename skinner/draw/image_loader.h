#pragma once

#include "base/zip_file.h"
#include "platform/gdi/bitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace skinner {

// The image of a name: an entry of the archive (".gif", ".bmp"), or else a file in the folder
// (".png", ".bmp", ".gif", ".jpg"). A damaged entry ends the search; a damaged file is passed over.
std::unique_ptr<platform::Bitmap> load_image(const std::u16string& name, std::u16string_view folder,
                                             liba::ZipFile& archive);

} // namespace skinner

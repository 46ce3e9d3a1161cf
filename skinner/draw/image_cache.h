#pragma once

#include "skinner/draw/picture.h"

#include <string_view>

namespace skinner {

// Loads each image once for the whole process and keeps it while a picture refers to it. That goes
// for an image that failed to load as well, so the failure is not retried meanwhile.
class ImageCache {
public:
    static Picture acquire(std::u16string_view archive_path, std::u16string_view name, bool stretch,
                           int scale = 1);
};

} // namespace skinner

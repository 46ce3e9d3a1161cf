/*
 * Looks images up by scale, archive path and name; stretch is no part of the key, so pictures
 * differing only in it share an image.
 */
#include "skinner/draw/image_cache.h"

#include "skinner/draw/shared_cache.h"

namespace skinner {

Picture ImageCache::acquire(std::u16string_view archive_path, std::u16string_view name,
                            bool stretch, int scale)
{
    static SharedCache<ImageKey, Image> images;
    return {images.acquire({scale, std::u16string(archive_path), std::u16string(name)}), stretch};
}

} // namespace skinner

/*
 * Chooses the folder by device type and expands its macro to a native path.
 */
#include "app/ring_tone_folder.h"

#include "base/path.h"
#include "skinner/form/device_capabilities.h"

std::u16string ring_tone_folder()
{
    return os::native_path(skinner::is_smartphone() ? u"%my_documents%" : u"%windows%/Rings");
}

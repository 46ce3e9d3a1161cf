/*
 * Selects a bitmap into a new memory context; a missing bitmap leaves dc() null, while a failed
 * selection is fatal.
 */
#include "skinner/draw/hdc_selector.h"

#include "base/fatal_error.h"

namespace skinner {

HDCSelector::HDCSelector(HDC reference, HBITMAP bitmap)
{
    if (!bitmap)
        return;
    dc_ = CreateCompatibleDC(reference);
    if (!SelectObject(dc_.get(), bitmap))
        os::fatal_error(u"HDCSelector::HDCSelector", u"Failed to select bitmap into context");
}

} // namespace skinner

#pragma once

#include "platform/gdi/device_context.h"

#include <memory>

namespace skinner {

// Lends a bitmap to a memory device context for as long as it lives.
class HDCSelector {
public:
    // The reference may be none. Without a bitmap there is no context either.
    HDCSelector(HDC reference, HBITMAP bitmap);

    HDC dc() const { return dc_.get(); }

private:
    std::unique_ptr<platform::DeviceContext> dc_;
};

} // namespace skinner

#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/geometry.h"

#include <memory>
#include <vector>

namespace platform {

class Host;
struct Window;

// Builds the screen from the windows' pictures, but only where something has changed.
class Compositor {
public:
    // What shows where no window is, and in a window that has not been painted.
    static constexpr Pixel background = 0xF4F6F9;

    // As large as the device's screen is now.
    const std::shared_ptr<Bitmap>& screen();

    void damage(const RECT& area);
    void damage(const Window& window); // with its shadow
    void damage_all();

    void present(Host& host);

private:
    void compose(const RECT& area);
    void draw_flat(const Window& window, const RECT& area);
    void draw_elevated(const Window& window, const RECT& area);

    std::shared_ptr<Bitmap> screen_ = std::make_shared<Bitmap>();
    std::vector<RECT> damaged_; // no two overlap
};

Compositor& compositor();

} // namespace platform

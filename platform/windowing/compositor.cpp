/*
 * Keeps a list of stale screen rectangles and, when presented, redraws just those from the
 * windows' pictures and hands each one to the host. Changes come in through the damage overloads,
 * which clip and merge them; present then takes the list and composes each rectangle from the
 * background up, window by window. The bitmap is replaced in place when the device's screen size
 * changes, so pointers handed out earlier still lead to the current screen.
 */
#include "platform/windowing/compositor.h"

#include "platform/host.h"
#include "platform/windowing/coverage.h"
#include "platform/windowing/system.h"
#include "platform/windowing/window_tree.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr Pixel shade = 0x0B1220;
constexpr float dimming = 0.45F;
constexpr float deepest_shadow = 0.22F;

std::span<Pixel> row_within(Bitmap& bitmap, const RECT& area, int y)
{
    return bitmap.row(y).subspan(area.left, area.width());
}

// The shadow reaches 1.5 times the elevation outwards and is moved down by a third of it, so twice
// the elevation covers both. For 12 that is 18 + 4 = 22 pixels below the window, within 24.
RECT shadow_area(const Window& window)
{
    return GetWindowRect(window.handle).grown_by(2 * window.elevation);
}

} // namespace

const std::shared_ptr<Bitmap>& Compositor::screen()
{
    const SIZE size = device_model().screen;
    if (SIZE{screen_->width(), screen_->height()} != size) {
        *screen_ = Bitmap(size.cx, size.cy, background);
        damaged_ = {screen_->bounds()};
    }
    return screen_;
}

// A merged box may touch yet another rectangle, so it goes through the whole search again:
// {0,0,10,10} and {5,5,20,20} become {0,0,20,20}, which is then compared with the rest. Each round
// removes an entry, so the recursion ends.
void Compositor::damage(const RECT& area)
{
    const RECT added = intersection(area, screen()->bounds());
    const auto overlapped = std::ranges::find_if(
        damaged_, [&](const RECT& other) { return !intersection(added, other).empty(); });
    if (overlapped != damaged_.end()) {
        const RECT merged = bounding_box(added, *overlapped);
        damaged_.erase(overlapped);
        damage(merged);
    } else if (!added.empty()) {
        damaged_.push_back(added);
    }
}

void Compositor::damage(const Window& window)
{
    damage(window.dims_screen ? screen()->bounds() : shadow_area(window));
}

void Compositor::damage_all()
{
    damage(screen()->bounds());
}

void Compositor::present(Host& host)
{
    // Fetched before the list is taken, because a changed screen size puts the whole screen on
    // that list.
    const Bitmap& shown = *screen();
    for (const RECT& area : std::exchange(damaged_, {})) {
        compose(area);
        host.show(shown, area);
    }
}

void Compositor::compose(const RECT& area)
{
    for (int y = area.top; y < area.bottom; ++y)
        std::ranges::fill(row_within(*screen_, area, y), background);

    for (const Window* window : window_tree().on_screen()) {
        // A dimming window darkens what has been drawn so far, before its own picture goes on top.
        for (int y = area.top; window->dims_screen && y < area.bottom; ++y) {
            for (Pixel& pixel : row_within(*screen_, area, y))
                pixel = mix_by_share(pixel, shade, dimming);
        }
        if (window->elevation > 0 && window->picture)
            draw_elevated(*window, intersection(area, shadow_area(*window)));
        else
            draw_flat(*window, intersection(area, window_tree().visible_area(*window)));
    }
}

void Compositor::draw_flat(const Window& window, const RECT& area)
{
    const POINT corner = ClientToScreen(window.handle, {});
    const RECT source = area.moved_by(-corner.x, -corner.y);
    for (int y = 0; y < area.height(); ++y) {
        const std::span<Pixel> row = row_within(*screen_, area, area.top + y);
        if (window.picture)
            std::ranges::copy(row_within(*window.picture, source, source.top + y), row.begin());
        else
            std::ranges::fill(row, background);
    }
}

void Compositor::draw_elevated(const Window& window, const RECT& area)
{
    const RECT& shape = window.rect;
    const RECT shadow = shape.moved_by(0, window.elevation / 3);
    const float reach = 1.5F * static_cast<float>(window.elevation);

    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Pixel& pixel = screen_->at(x, y);
            // The elevation doubles as the corner radius. With 12 the reach is 18, so 9 pixels out
            // the depth is 0.5 and the share 0.22 * 0.25 = 0.055.
            const float distance = distance_to_edge({x, y}, shadow, window.elevation);
            const float depth = std::clamp(1 - distance / reach, 0.0F, 1.0F);
            pixel = mix_by_share(pixel, shade, deepest_shadow * depth * depth);

            if (shape.contains({x, y})) {
                pixel =
                    mix_by_share(pixel, window.picture->at(x - shape.left, y - shape.top),
                                 coverage_at(distance_to_edge({x, y}, shape, window.elevation)));
            }
        }
    }
}

Compositor& compositor()
{
    static Compositor instance;
    return instance;
}

} // namespace platform

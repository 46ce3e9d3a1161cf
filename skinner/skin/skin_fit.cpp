#include "skinner/skin/skin_fit.h"

#include "skinner/form/device_capabilities.h"

#include <cstdint>

namespace skinner {

namespace {

constexpr int max_scale = 4;

// What a design leaves of the screen. It has 64 bits because the design may be any two numbers.
struct Slack {
    std::int64_t width;
    std::int64_t height;
};

Slack slack_of(Point design, std::int64_t scale, Point screen)
{
    return {screen.x - scale * design.x, screen.y - scale * design.y};
}

int least_waste_scale(const SkinHeader& header, Point screen)
{
    // One spare column weighs as much as all the rows. An unused design size leaves the whole
    // screen spare, and so never wins.
    const auto waste_of = [&](Slack slack) { return slack.height + screen.y * slack.width; };
    std::int64_t least_waste = waste_of({screen.x, screen.y});
    int best = 1;
    for (int scale = 1; scale <= max_scale; ++scale) {
        for (const Point design : header.design_sizes) {
            const Slack slack = slack_of(design, scale, screen);
            if (slack.width >= 0 && slack.height >= 0 && waste_of(slack) < least_waste) {
                least_waste = waste_of(slack);
                best = scale;
            }
        }
    }
    return best;
}

} // namespace

bool good_for_device(std::u16string_view devices)
{
    return devices.empty() ||
           devices.find(is_smartphone() ? u'S' : u'P') != std::u16string_view::npos;
}

std::optional<int> exact_scale(const SkinHeader& header, Point screen_size)
{
    if (!good_for_device(header.devices))
        return std::nullopt;
    if (screen_size == Point{})
        return 1;

    for (int scale = 1; scale <= max_scale; ++scale) {
        for (const Point design : header.design_sizes) {
            const Slack slack = slack_of(design, scale, screen_size);
            if (slack.width == 0 && slack.height == 0)
                return scale;
        }
    }
    if (header.design_sizes.front() == Point{})
        return 1;
    return std::nullopt;
}

int choose_scale(const SkinHeader& header, Point screen_size)
{
    const Point first = header.design_sizes.front();
    if (screen_size == Point{} || first.x == 0 || first.y == 0)
        return 1;
    return exact_scale(header, screen_size).value_or(least_waste_scale(header, screen_size));
}

} // namespace skinner

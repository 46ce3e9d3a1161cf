#include "tests/skinner/controls/painted_box.h"

#include <functional>

namespace skinner {
namespace {

Box box_where(FormFixture& fixture, const std::function<bool(COLORREF)>& matches)
{
    const platform::Bitmap& screen = fixture.device.screen();
    const RECT window = GetWindowRect(fixture.form.window());
    Point low = {screen.width(), screen.height()};
    Point high;
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            if (matches(platform::to_colorref(screen.at(x, y)))) {
                low = min_point(low, {x, y});
                high = max_point(high, {x + 1, y + 1});
            }
        }
    }
    if (high == Point{})
        return {};
    return {low.x - window.left, low.y - window.top, high.x - low.x, high.y - low.y};
}

} // namespace

std::string plain_skin(std::string_view controls, std::string_view definitions)
{
    std::string source = R"(
        font body = "9 0 0 0 Tahoma"
        picture red { fill #ff0000 }
        picture green { fill #00ff00 }
        picture blue { fill #0000ff }
        picture yellow { fill #ffff00 }
        picture white { fill #ffffff }
    )";
    source += definitions;
    source += "\nform Main { Size = 240,180; StartPosition = 3; Background = white\n";
    source += controls;
    return source + "\n}\n";
}

Box box_of(const Control& control)
{
    return {control.position().x, control.position().y, control.size().x, control.size().y};
}

Box painted_box(FormFixture& fixture, COLORREF color)
{
    return box_where(fixture, [color](COLORREF pixel) { return pixel == color; });
}

Box text_box(FormFixture& fixture)
{
    return box_where(fixture, [](COLORREF pixel) {
        return pixel != white && pixel != red && pixel != green && pixel != blue && pixel != yellow;
    });
}

} // namespace skinner

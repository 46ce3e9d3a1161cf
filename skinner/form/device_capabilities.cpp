#include "skinner/form/device_capabilities.h"

#include "base/log.h"
#include "base/path.h"
#include "platform/gdi/device_context.h"
#include "platform/shell/input_panel.h"
#include "platform/windowing/painting.h"
#include "platform/windowing/system.h"

#include <algorithm>
#include <string>

namespace skinner {
namespace {

// Of the shell's bars, which a form keeps clear of. A Pocket PC's follow the screen's shorter side,
// so that they are the same in both turns of a screen.
int bar_height(Point screen)
{
    if (!is_smartphone())
        return std::min(screen.x, screen.y) >= 480 ? 52 : 26;

    switch (screen.x) {
    case 176:
        return 20;
    case 240:
        return 27;
    case 352:
        return 40;
    case 480:
        return 54;
    default:
        return 0;
    }
}

} // namespace

bool is_smartphone()
{
    // Asking costs next to nothing, so no answer is kept. Only the log is spared the repetition.
    static std::u16string logged_type;
    const std::u16string type = SystemParametersInfoW(SPI_GETPLATFORMTYPE);
    if (type != logged_type) {
        logged_type = type;
        os::get_log() << "static_capability_is_smartphone=" << type << "\n";
    }
    return os::to_lower(type) == u"smartphone";
}

bool has_soft_keys()
{
    return is_smartphone() || GetVersionExW().dwMajorVersion > 4;
}

Point screen_size()
{
    const HDC screen = GetDC(nullptr);
    const Point size = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    ReleaseDC(nullptr, screen);
    return size;
}

WorkArea work_area(InputPanel input_panel)
{
    const Point screen = screen_size();
    const int bar = bar_height(screen);

    SIPINFO panel;
    if (input_panel == InputPanel::Avoided && !is_smartphone() &&
        SHSipInfo(SPI_GETSIPINFO, panel) && (panel.fdwFlags & SIPF_ON) != 0)
        return {{0, bar}, {panel.rcVisibleDesktop.right, panel.rcVisibleDesktop.bottom - bar}};

    return {{0, bar}, {screen.x, screen.y - 2 * bar}};
}

} // namespace skinner

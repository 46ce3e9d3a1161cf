/*
 * Answers questions about the device from the session's model: its kind, its version and the room
 * that the bars leave. Nothing is cached, so a change to the model shows in the next call.
 */
#include "platform/windowing/system.h"

#include "platform/host.h"
#include "platform/windowing/session.h"

#include <algorithm>

namespace platform {

namespace {

int smartphone_bar_height(int screen_width)
{
    // Widths from 240 to 479 give 27, except for 352, which gives 40: 176 gives 20, 320 gives 27
    // and 480 gives 54.
    if (screen_width < 240)
        return 20;
    if (screen_width >= 480)
        return 54;
    return screen_width == 352 ? 40 : 27;
}

// By the screen's shorter side, as its dots per inch are, so that both turns of a screen have the
// same bars.
int pocket_pc_bar_height(SIZE screen)
{
    // Both 240 x 320 and 320 x 240 give 26, and 480 x 640 gives 52.
    return std::min(screen.cx, screen.cy) >= 480 ? 52 : 26;
}

} // namespace

DeviceModel device_model()
{
    return session().model;
}

int bar_height()
{
    const auto [kind, screen] = device_model();
    if (kind == DeviceKind::Smartphone)
        return smartphone_bar_height(screen.cx);
    return pocket_pc_bar_height(screen);
}

RECT work_area()
{
    const SIZE screen = device_model().screen;
    // A Pocket PC of 240 x 320 has bars of 26, which leaves (0,26,240,294).
    return {0, bar_height(), screen.cx, screen.cy - bar_height()};
}

} // namespace platform

using platform::DeviceKind;

std::u16string SystemParametersInfoW(SystemParameter)
{
    return platform::device_model().kind == DeviceKind::Smartphone ? u"SmartPhone" : u"PocketPC";
}

OSVERSIONINFOW GetVersionExW()
{
    if (platform::device_model().kind == DeviceKind::PocketPCClassic)
        return {4};
    return {5};
}

void SystemIdleTimerReset()
{
    if (platform::Host* host = platform::session().host)
        host->keep_awake();
}

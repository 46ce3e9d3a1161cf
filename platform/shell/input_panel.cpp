/*
 * Keeps one number, the panel's height, and derives from it both the flag and the visible desktop
 * that programs ask for.
 */
#include "platform/shell/input_panel.h"

#include "platform/shell/shell.h"
#include "platform/windowing/session.h"

namespace platform {

namespace {

int panel_height = 0;

bool has_input_panel()
{
    return device_model().kind != DeviceKind::Smartphone;
}

} // namespace

void set_input_panel_height(int height)
{
    // Stored before the announcement, so that a window asking about the panel while it handles the
    // message gets the new height.
    panel_height = height;
    announce_setting_change(SPI_SETSIPINFO);
}

void reset_input_panel()
{
    panel_height = 0;
}

} // namespace platform

bool SHSipInfo(SipQuery, SIPINFO& info)
{
    if (!platform::has_input_panel())
        return false;
    info.fdwFlags = platform::panel_height > 0 ? SIPF_ON : 0;
    info.rcVisibleDesktop = platform::work_area();
    // With a work area that ends at 300 and a panel 80 high, the visible desktop ends at 220.
    info.rcVisibleDesktop.bottom -= platform::panel_height;
    return true;
}

bool SHSipPreference(HWND, SIPSTATE)
{
    return platform::has_input_panel();
}

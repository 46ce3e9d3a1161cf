#pragma once

// The Pocket PC's on-screen keyboard. This device has real keys, so the panel stays down whatever a
// program would prefer, unless the user raises it.

#include "platform/geometry.h"
#include "platform/windowing/types.h"

constexpr unsigned SIPF_ON = 0x1;

struct SIPINFO {
    unsigned fdwFlags = 0;
    RECT rcVisibleDesktop; // the screen between the title bar and the panel
};

enum SipQuery { SPI_GETSIPINFO };
enum SIPSTATE { SIP_UP, SIP_DOWN };

// Both fail on a Smartphone.
bool SHSipInfo(SipQuery query, SIPINFO& info);
bool SHSipPreference(HWND window, SIPSTATE state);

namespace platform {

// The user raises the panel to this height above the menu bar, or lowers it with 0. Every top-level
// window is sent WM_WININICHANGE with SPI_SETSIPINFO.
void set_input_panel_height(int height);

} // namespace platform

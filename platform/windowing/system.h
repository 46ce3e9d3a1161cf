#pragma once

// What kind of device this is. Without a host it is a Pocket PC with soft keys and 240 x 320
// pixels.

#include "platform/geometry.h"
#include "platform/windowing/types.h"

#include <string>

// What WM_WININICHANGE announces. Turning the screen sends the first.
constexpr WPARAM SETTINGCHANGE_RESET = 0x3002;
constexpr WPARAM SPI_SETWORKAREA = 47;
constexpr WPARAM SPI_SETSIPINFO = 224;

enum SystemParameter { SPI_GETPLATFORMTYPE };

struct OSVERSIONINFOW {
    int dwMajorVersion = 0;
};

// "PocketPC" or "SmartPhone".
std::u16string SystemParametersInfoW(SystemParameter parameter);

// 4.21 on the classic Pocket PC, otherwise 5.1.
OSVERSIONINFOW GetVersionExW();

// Keeps the device from going to sleep.
void SystemIdleTimerReset();

namespace platform {

enum class DeviceKind { PocketPC, PocketPCClassic, Smartphone };

struct DeviceModel {
    DeviceKind kind = DeviceKind::PocketPC;
    SIZE screen = {240, 320};
};

// With the screen as it is turned now.
DeviceModel device_model();

// Of the title bar, and of the menu bar.
int bar_height();

// The screen between the two bars.
RECT work_area();

} // namespace platform

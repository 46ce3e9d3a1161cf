#include "skinner/form/device_capabilities.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

using test::DeviceKind;

TEST(DeviceCapabilities, DescribeWhicheverDeviceIsSwitchedOn)
{
    const struct {
        DeviceKind kind;
        Point screen;
        bool smartphone;
        bool soft_keys;
        int bar;
    } cases[] = {
        {DeviceKind::PocketPC, {240, 320}, false, true, 26},
        {DeviceKind::Smartphone, {240, 320}, true, true, 27},
        {DeviceKind::PocketPCClassic, {480, 640}, false, false, 52},
        {DeviceKind::PocketPC, {640, 480}, false, true, 52},
        {DeviceKind::PocketPC, {800, 480}, false, true, 52},
        {DeviceKind::Smartphone, {176, 220}, true, true, 20},
        {DeviceKind::Smartphone, {352, 416}, true, true, 40},
        {DeviceKind::Smartphone, {480, 640}, true, true, 54},
        {DeviceKind::Smartphone, {320, 240}, true, true, 0},
    };
    for (const auto& [kind, screen, smartphone, soft_keys, bar] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " at " << screen.x);
        const test::Device device(kind, {screen.x, screen.y});
        EXPECT_EQ(is_smartphone(), smartphone);
        EXPECT_EQ(has_soft_keys(), soft_keys);
        EXPECT_EQ(screen_size(), screen);
        EXPECT_EQ(work_area().origin, (Point{0, bar}));
        EXPECT_EQ(work_area().size, (Point{screen.x, screen.y - 2 * bar}));
    }
}

TEST(DeviceCapabilities, TheInputPanelTakesRoomOnlyFromThoseWhoAvoidIt)
{
    test::Device device;
    device.set_input_panel_height(80);
    EXPECT_EQ(work_area(InputPanel::Avoided).size, (Point{240, 188}));
    EXPECT_EQ(work_area(InputPanel::Ignored).size, (Point{240, 268}));
}

} // namespace
} // namespace skinner

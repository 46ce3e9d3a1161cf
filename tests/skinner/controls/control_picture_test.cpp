#include "skinner/controls/control_picture.h"
#include "skinner/menu/control_menu_main.h"
#include "tests/skinner/controls/painted_box.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

std::string skin(const std::string& properties)
{
    return plain_skin(R"(
        control MenuMain {}
        control logo { Position = 10,20; Size = 100,100; Normal = blue; Text = "Logo"; Other = tall
    )" + properties + "}",
                      R"(
        picture small { size 40,30; fill #ff0000 }
        picture wide { size 200,100; fill #ff0000 }
        picture tall { size 100,400; fill #ff0000 })");
}

TEST(ControlPictureTest, ShrinksInProportionButNeverEnlarges)
{
    const std::pair<std::string, Box> cases[] = {
        {"", {}},
        {"Picture = wide", {10, 45, 100, 50}},
        {"Picture = small", {40, 55, 40, 30}},
        {R"(PictureHAlignment = "RIGHT"; PictureVAlignment = "BOTTOM")", {70, 90, 40, 30}},
        {R"(PictureHAlignment = "LEFT"; PictureVAlignment = "TOP")", {10, 20, 40, 30}},
    };
    FormFixture fixture(skin(""));
    auto& logo = fixture.add<ControlPicture>(u"logo");
    for (const auto& [properties, box] : cases) {
        fixture.change_skin(skin(properties));
        EXPECT_EQ(painted_box(fixture, red), box) << properties;
    }

    logo.set_picture(logo.get_picture(u"Other"));
    EXPECT_EQ(painted_box(fixture, red), (Box{10, 20, 25, 100}));
}

TEST(ControlPictureTest, IsNoButtonToTheUserOnAnyDevice)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        FormFixture fixture(skin("Picture = small"), kind);
        fixture.add<ControlMenuMain>(u"MenuMain");
        const auto& logo = fixture.add<ControlPicture>(u"logo");
        fixture.run();

        EXPECT_NE(painted_box(fixture, red), Box{});
        EXPECT_EQ(painted_box(fixture, blue), Box{});
        EXPECT_FALSE(logo.has_focus());
        EXPECT_EQ(std::ranges::count(fixture.device.bar_captions(), u"Logo"), 0);
        fixture.tap(logo);
        EXPECT_EQ(fixture.events(), Events{});
    }
}

} // namespace
} // namespace skinner

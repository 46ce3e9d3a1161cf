#include "base/registry.h"
#include "platform/storage/registry.h"
#include "platform/windowing/painting.h"
#include "tests/skinner/form/probe.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

constexpr std::string_view skin = R"(
    picture grey { fill #808080 }
    form Bare { Size = 50,50; StartPosition = 3; control a { Size = 10,10; Color = #ff0000 } }
    form Main { Size = 240,260; StartPosition = 3; Background = grey
        control a { Position = 10,10; Size = 5,5; Color = #ff0000 }
        control b { Position = 30,40; Size = 10,10; Color = #00ff00; Gestures = 1 }
        control far { Position = 100,100; Size = 10,10 } })";

TEST(FormWindow, TellsADoubleTapFromTapAndHold)
{
    FormFixture f(skin);
    auto& plain = f.add<Probe>(u"a");
    auto& holdable = f.add<Probe>(u"b");
    f.run();

    f.device.double_tap(f.center_of(plain));
    EXPECT_EQ(plain.take_input(),
              (Events{"down 12,12", "up 12,12", "down 12,12 double", "up 12,12 double"}));
    f.device.hold(f.center_of(plain));
    EXPECT_EQ(plain.take_input(), (Events{"down 12,12", "up 12,12"}));

    f.device.hold(f.center_of(holdable));
    EXPECT_EQ(holdable.take_input(), (Events{"right_down 35,45", "right_up 35,45"}));
    f.tap(holdable);
    EXPECT_EQ(holdable.take_input(), (Events{"down 35,45", "up 35,45"}));
}

TEST(FormWindow, APressThatADialogInterruptsEndsOutsideEveryControl)
{
    FormFixture f(skin);
    auto& a = f.add<Probe>(u"a");
    f.run();
    a.handler = [&] {
        a.handler = nullptr;
        Form(&f.form, f.properties, u"Bare").do_modal();
    };

    f.tap(a);
    Form::modal_form()->close();
    f.device.settle();
    EXPECT_EQ(a.take_input(), (Events{"down 12,12", "up -1,-1"}));

    f.tap({200, 200});
    EXPECT_EQ(a.take_input(), Events{});
}

TEST(FormWindow, OffersAKeyAsACharacterFirstOnAPocketPCAndAsBothOnASmartphone)
{
    const struct {
        DeviceKind kind;
        bool taken;
        Events expected;
    } cases[] = {
        {DeviceKind::PocketPC, true, {"char a", "key_up 20"}},
        {DeviceKind::PocketPC, false, {"char a", "key_down 20", "key_up 20"}},
        {DeviceKind::Smartphone, true, {"key_down 20", "char a", "key_up 20"}},
    };
    for (const auto& [kind, taken, expected] : cases) {
        SCOPED_TRACE(name_of(kind));
        FormFixture f(skin, kind);
        auto& a = f.add<Probe>(u"a");
        a.takes_input = taken;
        f.run();

        f.device.type(u"a");
        EXPECT_EQ(a.take_input(), expected);
        f.device.press(VK_BACK);
        EXPECT_EQ(a.take_input(), (Events{"key_down 11", "key_up 11"}));
        f.device.compose(u"铃声");
        EXPECT_EQ(a.take_input(), Events{"char 铃声"});
    }
}

TEST(FormWindow, NumbersTheKeys)
{
    const int virtual_keys[] = {16, 17, 18, 37, 39, 38, 40, 27, 13, 32,
                                8,  46, 45, 36, 35, 34, 33, 9,  93, 'A'};
    int number = 0;
    for (const int virtual_key : virtual_keys)
        EXPECT_EQ(key_from_vk(virtual_key), KeyCode{++number});
    EXPECT_EQ(key_from_vk('Z'), KeyCode{45});
    EXPECT_EQ(key_from_vk('0'), KeyCode{46});
    EXPECT_EQ(key_from_vk('9'), KeyCode{55});
    EXPECT_EQ(key_from_vk('a'), KeyCode::Other);
}

TEST(FormWindow, RepaintsOnlyTheRectangleAroundWhatHasChanged)
{
    FormFixture f(skin);
    auto& a = f.add<Probe>(u"a");
    auto& b = f.add<Probe>(u"b");
    auto& far = f.add<Probe>(u"far");
    f.run();
    f.device.record().shown_areas.clear();
    far.paint_count = 0;

    far.set_rect(far.position(), far.size());
    f.form.invalidate({}, {});
    a.invalidate();
    b.set_visible(false);
    EXPECT_EQ(f.pixel({35, 45}), RGB(128, 128, 128));
    EXPECT_EQ(f.pixel({12, 12}), RGB(255, 0, 0));
    EXPECT_EQ(far.paint_count, 0);
    EXPECT_EQ(f.device.record().shown_areas, std::vector{(RECT{10, 10, 40, 50}.moved_by(0, 26))});
}

TEST(FormWindow, ShowsFromItsBackBufferUnlessTheRegistryAsksForFlicker)
{
    for (const bool flicker : {false, true}) {
        FormFixture f(skin);
        platform::write_registry_value(os::program_registry_key, u"Flicker", flicker ? 1U : 0U);
        Form bare(&f.form, f.properties, u"Bare");
        Probe a(bare, u"a");
        EXPECT_EQ(f.pixel({5, 5}), RGB(255, 0, 0));
        EXPECT_EQ(f.pixel({20, 20}), flicker ? RGB(255, 0, 255) : RGB(0, 255, 255));

        InvalidateRect(bare.window());
        f.device.settle();
        EXPECT_EQ(a.paint_count, flicker ? 2 : 1);
    }
}

TEST(FormWindow, ReceivesTheCommandLineOfASecondStart)
{
    struct Receiver : Form {
        using Form::Form;
        void on_command_line(std::u16string_view text) override { lines.emplace_back(text); }
        Captions lines;
    };
    FormFixture f(skin);
    Receiver form(nullptr, f.properties, u"Bare");

    for (const COPYDATASTRUCT data :
         {COPYDATASTRUCT{0, 7, u"abcdef"}, {1, 6, u"xyz"}, {0, 0, nullptr}})
        SendMessageW(form.window(), WM_COPYDATA, 0, platform::to_param(&data));
    EXPECT_EQ(form.lines, (Captions{u"abc", u""}));
}

TEST(FormWindow, MayBeDestroyedByItsOwnInput)
{
    for (const DeviceKind kind : all_device_kinds) {
        FormFixture f(skin, kind);
        const std::function<void()> inputs[] = {
            [&] {
                f.tap({5, 5});
            },
            [&] { f.device.type(u"a"); },
            [&] { f.device.press_back(); },
        };
        for (const auto& input : inputs) {
            auto form = std::make_unique<Form>(nullptr, f.properties, u"Bare");
            auto a = std::make_unique<Probe>(*form, u"a");
            a->handler = [&] {
                a.reset();
                form.reset();
            };
            input();
            EXPECT_FALSE(form);
        }
    }
}

} // namespace
} // namespace skinner

// Throws random input, handlers and skins at all the controls together. The sanitizers do most of
// the judging.

#include "platform/unicode.h"
#include "skinner/controls/control_edit.h"
#include "skinner/controls/control_progress.h"
#include "tests/skinner/controls/painted_box.h"
#include "tests/skinner/controls/test_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace skinner {
namespace {

using namespace std::chrono_literals;

class RandomUse {
public:
    RandomUse(DeviceKind kind, unsigned seed)
        : random_(seed)
        , fixture_(skin(0), kind)
    {
        grid_.widths = {30, -1, -2};
        grid_.refresh();
        fixture_.run();
        fixture_.form.handler = [this](const std::string&) {
            if (below(6) == 0 && !std::exchange(meddling_, true)) {
                meddle();
                meddling_ = false;
            }
        };
    }

    void step()
    {
        act();
        if (below(20) == 0)
            meddle();
    }

    const std::u16string& text() const { return edit_.text(); }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    template <class T>
    T one_of(std::initializer_list<T> choices)
    {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

    // The sound properties, of which about one in `odds` is overridden by an extreme.
    std::string spoiled(std::string properties, int odds)
    {
        for (const char* name : {"ItemHeight", "ScrollWidth", "TrackSize", "Orientation", "Min",
                                 "Max", "Page", "MinButtonSize", "MaxButtonSize"}) {
            if (odds > 0 && below(odds) == 0) {
                properties += std::string("\n") + name + " = " +
                              one_of({"-2147483648", "-1", "0", "1", "2147483647"});
            }
        }
        for (const char* name : {"Position", "Size", "BorderMin", "BorderMax", "ScrollBorderMin"}) {
            if (odds > 0 && below(odds) == 0) {
                properties += std::string("\n") + name + " = " +
                              one_of({"-32768", "0", "50", "32767"}) + "," +
                              one_of({"-32768", "0", "50", "32767"});
            }
        }
        return " {" + properties + "\n}\n";
    }

    std::string skin(int odds)
    {
        std::string controls = R"(
            control panel { Size = 240,180; FormTemplate = "Inside"; AnchorX = "BOTH_SIDE" })";
        std::string definitions(scroll_bar_kinds);
        definitions += "kind Upright : bar" + spoiled("Vertical = 1", odds);
        definitions += "style grid { Size = 150,130; ItemHeight = 20; ScrollWidth = 15 }\n"
                       "style edit { Position = 0,130; Size = 150,25 }\n"
                       "style slider { Position = 0,155; Size = 240,25; TrackSize = 9 }\n"
                       "style label { Position = 150,0; Size = 90,60 }\n"
                       "form Inside { Size = 240,180\n";
        definitions += "control grid : grid" +
                       spoiled(R"(KindScroll = "Upright"; KindHScroll = "HBar"; Gestures = 1
                                  ItemNormal = green; AnchorX = "BOTH_SIDE")",
                               odds);
        definitions +=
            "control edit : edit" + spoiled("Normal = white; Normal = body; Selection = red", odds);
        definitions += "control slider : slider" + spoiled("Progress = blue; Track = thumb", odds);
        definitions += "auto Picture logo : label" + spoiled("Picture = thumb", odds);
        definitions += "auto Frame label : label" +
                       spoiled(R"(Normal = body; Wrap = 1; Ellipsis = 1; AutoSize = 1
                                  Text = "a few words to wrap and wrap")",
                               odds);
        return plain_skin(controls, definitions + "}");
    }

    void act()
    {
        test::Device& device = fixture_.device;
        const POINT point = fixture_.on_screen({below(240), below(180)});
        const int key = one_of<int>({VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_TAB,
                                     VK_BACK, VK_DELETE, VK_RETURN, VK_APPS, 'C', 'V', 'X'});
        // clang-format off
        switch (below(12)) {
        case 0: device.tap(point); break;
        case 1: device.double_tap(point); break;
        case 2: device.hold(point); break;
        case 3: device.pen_down(point); break;
        case 4: device.pen_move(point); break;
        case 5: device.pen_up(point); break;
        case 6: device.key_down(key); break;
        case 7: device.press(key); break;
        case 8: device.press_with(one_of({VK_SHIFT, VK_CONTROL}), key); break;
        case 9: device.type(one_of({u"a", u"b ", u"🎵", u"铃"})); break;
        case 10: device.advance(one_of({10ms, 60ms, 600ms})); break;
        default: below(8) == 0 ? device.turn_screen() : device.press(VK_ESCAPE);
        }
        // clang-format on
    }

    // What an application might do, between events or inside one.
    void meddle()
    {
        Control& control = *one_of<Control*>({&panel_, &grid_, &edit_, &slider_});
        // clang-format off
        switch (below(8)) {
        case 0: fixture_.change_skin(skin(one_of({0, 0, 3, 10}))); break;
        case 1: grid_.rows = one_of({0, 1, 7, 10'000}); grid_.refresh(); break;
        case 2: grid_.select_row(below(20) - 1); break;
        case 3: control.set_visible(false); control.set_visible(true); break;
        case 4: control.set_enabled(false); control.set_enabled(true); break;
        case 5: edit_.set_text(one_of({u"", u"🎵 🎵"})); break;
        case 6: edit_.set_selection(below(9) - 2, below(9) - 2); break;
        default: slider_.set_position(below(3) / 2.0);
        }
        // clang-format on
    }

    std::mt19937 random_;
    bool meddling_ = false;
    FormFixture fixture_;
    ControlPanel& panel_ = fixture_.add<ControlPanel>(u"panel");
    TestGrid& grid_ = fixture_.add_to<TestGrid>(panel_.inner(), u"grid");
    ControlEdit& edit_ = fixture_.add_to<ControlEdit>(panel_.inner(), u"edit");
    ControlProgress& slider_ = fixture_.add_to<ControlProgress>(panel_.inner(), u"slider");
};

TEST(RandomUseTest, NothingBreaksAControlOrLeavesHalfACharacter)
{
    for (const DeviceKind kind : all_device_kinds) {
        RandomUse use(kind, 1 + static_cast<unsigned>(kind));
        for (int step = 0; step < 600; ++step) {
            use.step();
            ASSERT_EQ(platform::to_utf16(platform::to_utf8(use.text())), use.text())
                << name_of(kind) << ", step " << step;
        }
    }
}

} // namespace
} // namespace skinner

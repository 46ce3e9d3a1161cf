// Throws random input at forms whose handlers do everything that a handler may. Most of what can go
// wrong here is for the sanitizers to find.

#include "skinner/controls/control_button.h"
#include "skinner/controls/control_check_box.h"
#include "skinner/controls/control_edit.h"
#include "skinner/controls/control_panel.h"
#include "skinner/menu/control_menu_main.h"
#include "skinner/menu/menu_main_button.h"
#include "tests/skinner/form_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>

namespace skinner {
namespace {

using namespace std::chrono_literals;

// The template Inside appears twice in Main, once in an automatic panel and once in the panel that
// the program owns, so a refresh treats the two copies differently. Dialogs are made from Main as
// well and therefore find the same ids.
constexpr std::string_view skin = R"(
    picture red { fill #ff0000 }
    style cell { Size = 60,40; Normal = red; Text = "Text" }
    form Inside { Size = 60,80
        auto Button ok : cell { Action = "BUTTON_OK" }
        auto Button plain : cell { Action = "BUTTON_NO_MENU" }
        auto Button listed : cell { Position = 0,40 } }
    form Main { Size = 180,160; StartPosition = 1
        control MenuMain {}
        auto Button title { Action = "CAPTION" }
        auto Panel panel { Size = 60,80; FormTemplate = "Inside" }
        auto Button cancel : cell { Position = 60,0; Action = "BUTTON_CANCEL" }
        control own_panel { Position = 120,0; Size = 60,80; FormTemplate = "Inside" }
        control box : cell { Position = 60,40 }
        control edit : cell { Position = 0,80; Size = 180,40 }
        control fleeting : cell { Position = 0,120; Size = 180,40; Action = "BUTTON_YES" } })";

// Drives the program from two sides. act() sends one random input to the device; if a control
// answers with an event, the handler set by Contents calls react(), which does one random thing
// from inside that event. Since a reaction may open a dialog with a loop of its own, later inputs
// arrive while earlier events are still on the stack. The seed fixes the sequence, so a failure
// can be repeated.
class Monkey {
public:
    Monkey(DeviceKind kind, unsigned seed)
        : random_(seed)
        , fixture_(skin, kind)
        , main_(fixture_.form, *this)
    {
        // Only now are the controls and handlers of main_ in place for the loop to use.
        fixture_.run();
    }

    // Runs before any member is destroyed. Dialogs opened by run_dialog() may still be on the
    // stack, and they use both fixture_ and this object.
    ~Monkey() { fixture_.device.end_program(); }

    void act()
    {
        // VK_RETURN is listed twice and so comes up 2 times in 10.
        constexpr int keys[] = {VK_RETURN, VK_RETURN, VK_TAB,   VK_UP,   VK_DOWN,
                                VK_TSOFT1, VK_TSOFT2, VK_TBACK, VK_APPS, 'A'};
        test::Device& device = fixture_.device;
        // Read afresh for each input, since an earlier one may have turned the screen.
        const RECT screen = device.screen().bounds();
        const POINT point = {below(screen.right), below(screen.bottom)};
        const int key = keys[below(std::size(keys))];
        // Pen and key actions also come as separate halves, so a press may stay open over many
        // later inputs. The last entry turns the screen in 1 of 4 cases, which is 1 input in 44.
        const std::function<void()> actions[] = {
            [&] { device.tap(point); },
            [&] { device.double_tap(point); },
            [&] { device.hold(point); },
            [&] { device.pen_down(point); },
            [&] { device.pen_move(point); },
            [&] { device.pen_up(point); },
            [&] { device.press(key); },
            [&] { device.key_down(key); },
            [&] { device.key_up(key); },
            [&] { device.advance(60ms); },
            [&] { below(4) == 0 ? device.turn_screen() : device.type(u"x"); },
        };
        actions[below(std::size(actions))]();
    }

    int events_heard() const { return events_heard_; }
    test::Device& device() { return fixture_.device; }

private:
    // The controls that the program adds to a form, and what it does about their events.
    struct Contents {
        Contents(RecordingForm& form, Monkey& monkey)
            : form(form)
        {
            // Text changes, and commands whose name ends in "#" such as the one for a turned
            // screen, cause no reaction and are not counted. The handler keeps the address of this
            // object, so a Contents must stay where it was built.
            form.handler = [this, &monkey](const std::string& event) {
                if (!event.starts_with("text_changed") && !event.ends_with("#"))
                    monkey.react(*this);
            };
            form.menu_builder = [](MenuEntry& entry) {
                entry.children = {{u"One", u"One"}, {u"Two", u"Two"}};
            };
        }

        // The order of the members matters: their initialisers use form, and sub_menu lives inside
        // panel, so it must be built after the panel and destroyed before it.
        RecordingForm& form;
        ControlMenuMain menu_main{form, u"MenuMain"};
        ControlPanel panel{form, u"own_panel"};
        MenuMainSubMenu sub_menu{panel.inner(), u"Menu", u"Menu", 0, menu_key_tag};
        ControlCheckBox box{form, u"box"};
        ControlEdit edit{form, u"edit"};
        // Empty at first. Reactions create and destroy it, possibly during its own click.
        std::optional<ControlButton> fleeting;
    };

    // Gives 0 to limit - 1, so a limit of 4 gives 0 to 3. The limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    void react(Contents& contents)
    {
        // Counted first, because a reaction that opens a dialog does not return until that dialog
        // closes.
        ++events_heard_;
        const std::function<void()> reactions[] = {
            [&] { fixture_.properties.refresh_skin(); },
            [&] { contents.panel.set_visible(!contents.panel.is_visible()); },
            [&] { contents.panel.set_enabled(!contents.panel.is_enabled()); },
            [&] { contents.fleeting.reset(); },
            [&] { contents.fleeting.emplace(contents.form, u"fleeting"); },
            [&] { Form::message_box(&contents.form, u"Caption", u"Text"); },
            [&] { run_dialog(contents.form); },
            [&] { close_a_dialog(); },
        };
        reactions[below(std::size(reactions))]();
    }

    void run_dialog(Form& owner)
    {
        // Allows four forms with the main one, and so at most three dialogs inside one another.
        if (Form::forms().size() < 4) {
            RecordingForm dialog(&owner, fixture_.properties, u"Main");
            const Contents contents(dialog, *this);
            dialog.do_modal();
        }
    }

    void close_a_dialog()
    {
        // The form picked may lie beneath other dialogs. The main form has no owner and is left
        // alone, as the test expects the program to be still running after the last step.
        if (Form* form = Form::forms()[below(Form::forms().size())]; form->owner())
            form->close();
    }

    std::mt19937 random_;
    int events_heard_ = 0;
    FormFixture fixture_;
    // Declared last, as its controls are built in the form of fixture_ and must go before it.
    Contents main_;
};

TEST(RandomInput, LeavesAProgramThatStillClosesInOrder)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        Monkey monkey(kind, 1);
        for (int step = 0; step < 1500; ++step)
            monkey.act();
        // Guards against a run in which the input hardly ever hit anything and the test proved
        // nothing.
        EXPECT_GT(monkey.events_heard(), 30);
        EXPECT_FALSE(monkey.device().has_ended());

        monkey.device().close_program();
        EXPECT_TRUE(monkey.device().has_ended());
    }
}

} // namespace
} // namespace skinner

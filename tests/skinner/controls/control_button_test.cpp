/*
 * Checks a button from its looks to its clicks, and where it ends up on each kind of device. The
 * fixture builds a skin around the properties under test, adds the button and the main menu, and
 * runs the form; the tests then work the pen, the keys and the soft keys and compare pixels,
 * captions and the events heard by the form. Reading the events also empties their list, so each
 * comparison covers only what has happened since the last one.
 */
#include "skinner/controls/control_button.h"
#include "skinner/menu/control_menu_main.h"
#include "tests/skinner/form_fixture.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF grey = RGB(128, 128, 128);
// Two pixels right of and below the button's corner at 10,20.
constexpr Point inside = {12, 22};

// A running form whose button at 10,20 is 31 x 9 and red unless the properties say otherwise.
class ButtonFixture : public FormFixture {
public:
    // The properties come last in the control, after those of its style, so they override them.
    // The base class loads the skin first, then the member below adds the button, and only then
    // does the body add the menu and run the form.
    explicit ButtonFixture(const std::string& properties = {},
                           DeviceKind kind = DeviceKind::PocketPC)
        : FormFixture(R"(
            font body = "9 0 0 0 Tahoma"
            picture white { fill #ffffff }; picture red { fill #ff0000 }
            picture green { fill #00ff00 }; picture blue { fill #0000ff }
            picture grey { fill #808080 }; picture left_half { size 30,9; box #ff0000 0,0 15,9 }
            style plain { Position = 10,20; Size = 31,9; Normal = red; Text = "Label" }
            kind Part : plain { Position = 100,100 }
            form Main { Size = 200,200; StartPosition = 3; Background = white
                control MenuMain {}
                control other { Position = 100,20; Size = 10,10 }
                control button : plain { )" +
                          properties + " } }",
                      kind)
    {
        add<ControlMenuMain>(u"MenuMain");
        run();
    }

    // The box around the black pixels of the form.
    RECT ink()
    {
        // Scans the 200 x 200 of the form and returns the box in the form's coordinates, with
        // exclusive right and bottom edges.
        const platform::Bitmap& screen = device.screen();
        RECT box;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const POINT point = on_screen({x, y});
                // Looks at a single channel and takes values below 128, so the pale rims of
                // smoothed letters do not widen the box.
                if ((screen.at(point.x, point.y) & 0xFF0000) < 0x800000)
                    box = platform::bounding_box(box, {x, y, x + 1, y + 1});
            }
        }
        return box;
    }

    // Initialised before the constructor's body, so the button is there when the form starts to
    // run.
    ControlButton& button = add<ControlButton>(u"button");
};

TEST(Button, ShowsALookForEachState)
{
    ButtonFixture f("Pressed = green; Highlighted = blue; Disabled = grey");
    EXPECT_EQ(f.pixel(inside), red);
    f.device.pen_move(f.on_screen(inside));
    EXPECT_EQ(f.pixel(inside), blue);
    f.device.pen_down(f.on_screen(inside));
    EXPECT_EQ(f.pixel(inside), green);
    f.device.pen_up(f.on_screen(inside));
    // The lifted pen still hovers over the button, which would keep it highlighted.
    f.device.pen_move(f.on_screen({90, 90}));
    EXPECT_EQ(f.pixel(inside), red);
    f.device.key_down(VK_RETURN);
    EXPECT_EQ(f.pixel(inside), green);
    // Return is still held down here, so this also shows that the disabled look wins over the
    // pressed one.
    f.button.set_enabled(false);
    EXPECT_EQ(f.pixel(inside), grey);
}

TEST(Button, AlignsItsTextInsideItsBorders)
{
    // The button spans 10 to 160 across and 20 to 120 down. Borders of 10 put the text's area at
    // 20,30, and the tolerances below leave room for the blank space around the glyphs.
    const std::string box = "Size = 150,100; Normal = body; BorderMin = 10,10; ";
    const RECT near = ButtonFixture(box + R"(HAlignment = "LEFT"; VAlignment = "TOP")").ink();
    EXPECT_NEAR(near.left, 20, 2);
    EXPECT_NEAR(near.top, 32, 3);

    // BorderMax sets the far side apart from the near one: 160 - 30 = 130 and 120 - 20 = 100, less
    // the space below the letters.
    const RECT far =
        ButtonFixture(box + R"(HAlignment = "RIGHT"; VAlignment = "BOTTOM"; BorderMax = 30,20)")
            .ink();
    EXPECT_NEAR(far.right, 130, 2);
    EXPECT_NEAR(far.bottom, 97, 3);

    // Values are matched with their case, so "left" is not known and the text stays centred. Left
    // and right then add up to twice the middle: 10 + 160 = 170.
    const RECT centred = ButtonFixture(box + R"(HAlignment = "left")").ink();
    EXPECT_NEAR(centred.left + centred.right, 170, 3);
}

TEST(Button, AClickTellsWhereThePenLiftedOrElseTheCentre)
{
    ButtonFixture f;
    // Lifts on the button's last pixel: 10 + 31 - 1 = 40 and 20 + 9 - 1 = 28. The click reports
    // this point, not the one where the pen went down.
    f.device.drag(f.on_screen(inside), f.on_screen({40, 28}));
    EXPECT_EQ(f.form.click.point, (Point{40, 28}));
    f.device.double_tap(f.on_screen(inside));
    EXPECT_TRUE(f.form.click.double_tap);
    f.device.press(VK_RETURN);
    // A key has no point, so the centre stands in, rounded down: 10 + 31 / 2 = 25 and 20 + 9 / 2 =
    // 24.
    EXPECT_EQ(f.form.click.point, (Point{25, 24}));
    EXPECT_FALSE(f.form.click.double_tap);

    // A command with the button's own name clicks it, one with another name does not.
    f.button.on_command(u"button");
    f.button.on_command(u"another");
    // One click from the drag, two from the double tap, one from the key and one from the command.
    EXPECT_EQ(f.events(), Events(5, "click button"));
}

TEST(Button, PressedByPenAndKeyClicksOnceWhenTheLastLetsGo)
{
    ButtonFixture f;
    f.device.pen_down(f.on_screen(inside));
    f.device.key_down(VK_RETURN);
    f.device.pen_up(f.on_screen(inside));
    // The key still holds the button down, so lifting the pen does not click.
    EXPECT_EQ(f.events(), Events{});
    f.device.pen_down(f.on_screen(inside));
    f.device.key_up(VK_RETURN);
    // Now it is the pen that holds it, put down again before the key was let go.
    EXPECT_EQ(f.events(), Events{});
    f.device.pen_up(f.on_screen(inside));
    EXPECT_EQ(f.events(), Events{"click button"});
}

TEST(Button, APressThatComesToNothingDoesNotClick)
{
    // The picture is red in its left 15 of 30 columns and empty in the rest. A point at 35 is 25
    // columns in, hence within the button's bounds but not on its picture.
    ButtonFixture f("Size = 30,9; Normal = left_half");
    // Gives the Tab key below another control to move the focus to.
    f.add<ControlButton>(u"other");
    const POINT solid = f.on_screen(inside);
    const POINT transparent = f.on_screen({35, 22});

    // The pen lifts outside the button, then on its transparent half, and at last only touches
    // that half.
    f.device.drag(solid, f.on_screen({90, 90}));
    f.device.drag(solid, transparent);
    f.device.tap(transparent);

    f.device.key_down(VK_RETURN);
    // The focus leaves while Return is down, so letting the key go must not click.
    f.device.press(VK_TAB);
    f.device.key_up(VK_RETURN);

    f.device.pen_down(solid);
    // Hiding ends the press, and the button does not pick it up again when it returns.
    f.button.set_visible(false);
    f.device.pen_up(solid);
    f.button.set_visible(true);

    f.device.pen_down(solid);
    // Disabling comes last, since the button stays disabled; it cancels the press and makes
    // perform_click do nothing.
    f.button.set_enabled(false);
    f.device.pen_up(solid);
    f.button.perform_click();

    EXPECT_EQ(f.events(), Events{});
    EXPECT_FALSE(f.button.is_pressed());
}

// Where the button is to be found: "form" (drawn and tapped), "focus", "left" and "right" (soft
// key), "done" and "title".
std::string places_of(ButtonFixture& f)
{
    // Collects the places in a fixed order, separated by single spaces, so that the result can be
    // compared with one string. An empty string means that the button shows up nowhere.
    std::string places;
    const auto note = [&](bool found, const char* place) {
        if (found)
            places.append(places.empty() ? "" : " ").append(place);
    };
    const Captions bar = f.device.bar_captions();
    const bool is_drawn = f.pixel(inside) == red;
    // A button must take the pen exactly where it is drawn: one that moved to a soft key may not
    // leave an invisible target behind.
    EXPECT_EQ(f.button.hit_test(inside), is_drawn);
    note(is_drawn, "form");
    note(f.button.has_focus(), "focus");
    // The first caption of the bar counts as the left key and the last one as the right.
    note(!bar.empty() && bar.front() == u"Label", "left");
    note(!bar.empty() && bar.back() == u"Label", "right");
    note(f.device.shell().done_button.has_value(), "done");
    note(f.device.title() == u"Label", "title");
    return places;
}

TEST(Button, BecomesWhatItsActionCallsForOnEachDevice)
{
    // One row for an action, one column for a device. An unknown action gives the same as NOTHING,
    // and the third device, the smartphone, moves many buttons from the form to a soft key.
    const struct {
        std::string action;
        std::array<std::string, 3> places; // as in all_device_kinds
    } cases[] = {
        {"NOTHING", {"form focus", "form focus", "right"}},
        {"unknown", {"form focus", "form focus", "right"}},
        {"CAPTION", {"title", "title", "title"}},
        {"BORDER_LEFT", {"", "", ""}},
        {"CORNER_TOP_RIGHT", {"", "", ""}},
        {"BUTTON_CLOSE", {"form focus", "form focus", "right"}},
        {"BUTTON_MINIMIZE", {"form focus", "form focus", ""}},
        {"BUTTON_SYSMENU", {"", "", ""}},
        {"BUTTON_OK", {"left done", "done", "left"}},
        {"BUTTON_CANCEL", {"form focus right", "form focus", "right"}},
        {"BUTTON_YES", {"form focus left", "form focus", "left"}},
        {"BUTTON_NO_MENU", {"form focus", "form focus", "form focus"}},
    };
    for (const auto& [action, places] : cases) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(action + " on a " + name_of(all_device_kinds[i]));
            ButtonFixture f("Action = \"" + action + "\"", all_device_kinds[i]);
            EXPECT_EQ(places_of(f), places[i]);
            // Loading the skin again has to give the same places, without a second entry or a lost
            // one.
            f.properties.refresh_skin();
            EXPECT_EQ(places_of(f), places[i]);
        }
    }
}

TEST(Button, OnASmartphoneDecorationAndPartsStayOnTheFormWithoutTheFocus)
{
    // Without WantFocus = 0 this button would move to the right soft key, as the NOTHING row above
    // shows.
    ButtonFixture f("WantFocus = 0", DeviceKind::Smartphone);
    // Added as a part of a kind rather than as a control; it lies at 100,100 and must stay drawn
    // there.
    f.add<ControlButton>(u"Part", ControlMode::Kind);
    EXPECT_EQ(places_of(f), "form");
    EXPECT_EQ(f.pixel({102, 102}), red);
    EXPECT_EQ(f.form.focused(), nullptr);
}

TEST(Button, ItsSoftKeyFollowsItsTextAndState)
{
    for (const DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::Smartphone}) {
        SCOPED_TRACE(name_of(kind));
        ButtonFixture f(R"(Action = "BUTTON_CANCEL")", kind);
        const auto right_key = [&] {
            f.device.press('A');
            return f.device.bar_captions().back();
        };

        f.button.set_text(u"Renamed");
        EXPECT_EQ(right_key(), u"Renamed");
        f.button.set_visible(false);
        // A hidden button gives up its caption on the bar and gets it back when it is shown.
        EXPECT_EQ(right_key(), u"");
        EXPECT_EQ(f.pixel(inside), white);
        f.button.set_visible(true);
        EXPECT_EQ(right_key(), u"Renamed");
        f.device.press_right_soft_key();
        f.button.set_enabled(false);
        f.device.press_right_soft_key();
        // Only the first press counts, as the second finds the button disabled.
        EXPECT_EQ(f.events(), Events{"click button"});
    }
}

TEST(Button, ACaptionRetitlesTheWindowAndCloseClosesItAfterTheClick)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        {
            // The inner block ends this form and its device before the next one is made.
            ButtonFixture f(R"(Action = "CAPTION")", kind);
            f.button.set_text(u"Renamed");
            EXPECT_EQ(f.device.title(), u"Renamed");
        }
        ButtonFixture f(R"(Action = "BUTTON_CLOSE")", kind);
        // On a smartphone the button sits on the right soft key, elsewhere it has the focus and
        // takes Return.
        f.device.press(kind == DeviceKind::Smartphone ? VK_TSOFT2 : VK_RETURN);
        // The click is heard even though the same press ends the program.
        EXPECT_EQ(f.events(), Events{"click button"});
        EXPECT_TRUE(f.device.has_ended());
    }
}

TEST(Button, DoneClicksEveryOkButtonThatIsStillThere)
{
    // The smartphone is left out, since BUTTON_OK becomes its left soft key and there is no done
    // button.
    for (const DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::PocketPCClassic}) {
        SCOPED_TRACE(name_of(kind));
        FormFixture f(R"(form Main { Size = 50,50
            auto Button a { Action = "BUTTON_OK" }; auto Button b { Action = "BUTTON_OK" } })",
                      kind);
        f.run();
        f.device.tap_done();
        // One tap reaches both buttons, the later one first.
        EXPECT_EQ(f.events(), (Events{"click b", "click a"}));

        // Reloads the skin in the middle of the clicks. After b has clicked, the a that was due
        // next has been replaced, so it must be skipped and not called.
        f.form.handler = [&](const std::string&) { f.properties.refresh_skin(); };
        f.device.tap_done();
        EXPECT_EQ(f.events(), Events{"click b"});
        // The reload has made two new OK buttons, which keep the done button in place.
        EXPECT_TRUE(f.device.shell().done_button);

        f.change_skin("form Main { Size = 50,50 }");
        EXPECT_FALSE(f.device.shell().done_button);
    }
}

} // namespace
} // namespace skinner

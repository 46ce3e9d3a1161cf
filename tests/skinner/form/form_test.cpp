/*
 * Tests how a form is placed, runs modally, hands the device to a dialog and gets it back. Most
 * tests start from DialogFixture, whose main form is already in its modal loop. The action key
 * then clicks a button, and the handler runs a dialog's own loop inside that click. The test
 * carries on while those loops are open, reaching the dialog through Form::modal_form(). The last
 * two tests expect the process to die with a given message.
 */
#include "skinner/draw/image_cache.h"
#include "skinner/menu/control_menu_main.h"
#include "skinner/menu/menu_main_button.h"
#include "tests/skinner/form_fixture.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

// Main fills the work area through StartPosition 3, so its Size matters only as the limit to which
// the input panel may shrink it. Dialog is centred over its owner and leaves the main form's top
// left corner uncovered, where a test taps.
constexpr std::string_view skin = R"(
    form Main { Size = 200,200; StartPosition = 3
        control MenuMain {}
        auto Button title { Action = "CAPTION"; Text = "Main title" }
        auto Button open { Size = 50,20; Action = "BUTTON_NO_MENU" }
        auto Button yes { Action = "BUTTON_YES"; Text = "Go"; WantFocus = 0 } }
    form Dialog { Size = 100,80; StartPosition = 2
        control MenuMain {}
        auto Button title { Action = "CAPTION"; Text = "Dialog title" }
        auto Button btnOk { Action = "BUTTON_OK"; Text = "OK" } })";

// Closes on a click, as the program's dialogs do.
class Dialog : public RecordingForm {
public:
    explicit Dialog(Form& owner)
        : RecordingForm(&owner, owner.properties(), u"Dialog")
    {
        handler = [this](const std::string& event) {
            if (event == "click btnOk")
                close();
        };
    }

private:
    // As a member of the derived class it is built after the form and destroyed before it.
    ControlMenuMain menu_main_{*this, u"MenuMain"};
};

// A running main form, on which the action key opens a dialog.
class DialogFixture : public FormFixture {
public:
    explicit DialogFixture(DeviceKind kind = DeviceKind::PocketPC)
        : FormFixture(skin, kind)
    {
        // The controls and the handler must be in place before run(), which starts the loop and
        // then drops the events of the start.
        add<ControlMenuMain>(u"MenuMain");
        add<MenuMainButton>(u"Exit", u"Exit", 0, menu_key_tag);
        form.handler = [this](const std::string& event) {
            // The temporary lives until do_modal() returns, so the dialog is destroyed while the
            // click that opened it is still being handled. The line is recorded before the handler
            // runs, which is why "click open" can be read while the dialog is up.
            if (event == "click open")
                Dialog(form).do_modal();
        };
        run();
    }

    void open_dialog() { device.press(VK_RETURN); }

    void press_ok()
    {
        // Where the shell shows a done button the dialog's OK is there, otherwise it is on the
        // left soft key.
        if (device.shell().done_button)
            device.tap_done();
        else
            device.press_left_soft_key();
    }
};

TEST(Form, IsPlacedWhereItsSkinAsks)
{
    // The work area is 240 x 268 from y = 26, and the owner 200 x 100 at 10,40.
    const struct {
        std::string properties;
        // Centring a 100 x 80 form gives x = (240 - 100) / 2 = 70 and y = 26 + (268 - 80) / 2 =
        // 120. Over the owner it gives 10 + (200 - 100) / 2 = 60 and 40 + (100 - 80) / 2 = 50. An
        // axis property overrides StartPosition for its axis, but the 6 fills both axes, and the
        // unknown 99 ends in the top left corner like 4.
        RECT window;
    } cases[] = {
        {"Position = 7,30", {7, 30, 107, 110}},
        {"StartPosition = 1", {70, 120, 170, 200}},
        {"StartPosition = 2", {60, 50, 160, 130}},
        {"StartPosition = 3", {0, 26, 240, 294}},
        {"StartPosition = 4", {0, 26, 100, 106}},
        {"StartPosition = 5", {140, 214, 240, 294}},
        {"StartPosition = 1; StartPositionY = 3", {70, 26, 170, 294}},
        {"StartPosition = 1; StartPositionX = 6", {0, 26, 240, 294}},
        {"StartPosition = 99", {0, 26, 100, 106}},
    };
    for (const auto& [properties, window] : cases) {
        SCOPED_TRACE(properties);
        FormFixture f("form Main { Size = 200,100; Position = 10,40 }\n"
                      "form Dialog { Size = 100,80; " +
                      properties + " }");
        EXPECT_EQ(GetWindowRect(Form(&f.form, f.properties, u"Dialog").window()), window);
    }
}

TEST(Form, GivesWayToTheInputPanelDownToItsDesignSize)
{
    DialogFixture f;
    f.device.set_input_panel_height(40);
    // 268 - 40 = 228 is still above the design height of 200. With the panel at 120 only 148 would
    // remain, so the form stops at 200.
    EXPECT_EQ(f.form.size(), (Point{240, 228}));
    f.device.set_input_panel_height(120);
    EXPECT_EQ(f.form.size(), (Point{240, 200}));
    EXPECT_EQ(f.events(), Events{});
}

TEST(Form, RunsUntilItAgreesToClose)
{
    DialogFixture f;
    // can_close() returns this flag, so the first close() is refused and must leave the loop
    // running and the window visible.
    f.form.closable = false;
    f.form.close();
    f.device.settle();
    EXPECT_FALSE(f.device.has_ended());
    EXPECT_TRUE(IsWindowVisible(f.form.window()));

    f.form.closable = true;
    f.form.close();
    f.device.settle();
    EXPECT_TRUE(f.device.has_ended());
    EXPECT_FALSE(IsWindowVisible(f.form.window()));
    EXPECT_EQ(Form::modal_form(), nullptr);
}

TEST(Form, ADialogHasTheDeviceToItselfAndThenGivesItBack)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        DialogFixture f(kind);
        const Captions main_bar = f.device.bar_captions();
        f.open_dialog();
        EXPECT_EQ(f.device.title(), u"Dialog title");
        EXPECT_NE(f.device.bar_captions(), main_bar);
        EXPECT_EQ(Form::modal_form()->owner(), &f.form);
        // Both inputs would click "open" again if the main form still took input. The single event
        // below is the one from open_dialog().
        f.tap({5, 5});
        f.device.press(VK_RETURN);
        EXPECT_EQ(f.events(), Events{"click open"});

        // The dialog's automatic OK button leaves the menu as the dialog is destroyed.
        f.press_ok();
        EXPECT_EQ(Form::forms(), std::vector<Form*>{&f.form});
        EXPECT_EQ(Form::modal_form(), &f.form);
        EXPECT_EQ(f.device.title(), u"Main title");
        EXPECT_EQ(f.device.bar_captions(), main_bar);
        EXPECT_FALSE(f.device.shell().done_button);
        // events() emptied the list above, so one new line proves that the main form takes input
        // again.
        f.open_dialog();
        EXPECT_EQ(f.events(), Events{"click open"});
    }
}

TEST(Form, ADialogLeavesDisabledWhatWasDisabledBeforeIt)
{
    DialogFixture f;
    f.open_dialog();
    Form& first = *Form::modal_form();
    // Opens a second dialog owned by the first. When it ends, only its owner may be enabled again:
    // the main form was already disabled by the first dialog, which is still running.
    f.device.run([&] { Dialog(first).do_modal(); });
    EXPECT_FALSE(IsWindowEnabled(first.window()));

    f.press_ok();
    EXPECT_TRUE(IsWindowEnabled(first.window()));
    EXPECT_FALSE(IsWindowEnabled(f.form.window()));
}

TEST(Form, ClosedUnderItsDialogEndsOnlyWhenTheDialogHas)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        DialogFixture f(kind);
        f.open_dialog();
        // The main form's loop lies beneath the dialog's on the stack, so it cannot return first.
        // The request has to be kept until the dialog has gone.
        f.form.close();
        EXPECT_EQ(f.device.title(), u"Dialog title");
        EXPECT_FALSE(f.device.has_ended());

        f.press_ok();
        EXPECT_TRUE(f.device.has_ended());
    }
}

TEST(Form, ClosingADialogTwiceLeavesItsOwnerRunning)
{
    DialogFixture f;
    f.open_dialog();
    Form& dialog = *Form::modal_form();
    dialog.close();
    // The second request must be absorbed by the dialog and not carry over to the loop of its
    // owner.
    dialog.close();
    EXPECT_EQ(f.device.title(), u"Main title");
    EXPECT_EQ(Form::modal_form(), &f.form);
}

TEST(Form, ClosingTheProgramEndsEveryLoop)
{
    for (const DeviceKind kind : all_device_kinds) {
        DialogFixture f(kind);
        f.open_dialog();
        // Two loops are nested here, and both have to return before the program counts as ended.
        f.device.close_program();
        EXPECT_TRUE(f.device.has_ended()) << name_of(kind);
    }
}

TEST(Form, TheScreenMayTurnUnderADialogThatAnAutomaticButtonOpened)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        FormFixture f(R"(
            form Inside { Size = 50,20; auto Button open { Size = 50,20; Action = "BUTTON_NO_MENU" } }
            form Dialog { Size = 100,80; StartPosition = 2; control MenuMain {} }
            form Main { Size = 100,100; StartPosition = 3
                auto Panel panel { Position = 0,40; Size = 50,20; FormTemplate = "Inside" } })",
                      kind);
        // The turn makes the main form reload its skin, which replaces automatic controls, while
        // the click of one of them is still waiting for do_modal() to return.
        f.form.handler = [&](const std::string& event) {
            if (event == "click open")
                Dialog(f.form).do_modal();
        };
        f.run();
        f.tap({5, 45});
        f.device.turn_screen();
        // The turned work area is 320 x 188 from y = 26, which the owner fills. The dialog is
        // centred over it at x = (320 - 100) / 2 = 110 and y = 26 + (188 - 80) / 2 = 80.
        EXPECT_EQ(GetWindowRect(Form::modal_form()->window()), (RECT{110, 80, 210, 160}));

        Form::modal_form()->close();
        f.device.settle();
        f.tap({5, 45});
        EXPECT_EQ(f.events(), (Events{"click open", "command #ScreenResolution#", "click open"}));
    }
}

TEST(Form, ASecondStartBringsItsDialogToTheFront)
{
    DialogFixture f;
    f.open_dialog();
    const int before = f.device.record().came_to_front;
    f.form.on_command_line(u"");
    // The call goes to the main form, but the window that comes forward has to be the dialog,
    // since the main form is disabled beneath it.
    EXPECT_EQ(f.device.record().came_to_front, before + 1);
    EXPECT_EQ(GetForegroundWindow(), Form::modal_form()->window());
}

TEST(Form, APictureThatFailsToLoadIsReportedOnceAndClosesTheOwnersToo)
{
    DialogFixture f;
    f.open_dialog();
    const Picture missing = ImageCache::acquire(u"\\none.skin", u"logo", false, 2);
    // Goes through the device because the message box waits for an answer; the test goes on with
    // the box open and dismisses it below.
    f.device.run([&] { Form::modal_form()->on_picture_failed_to_load(missing); });

    const auto box = f.device.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, u"Out of memory");
    EXPECT_EQ(box->text, u"name=logo\nscale=2\nbase_path=\\none.skin");
    f.device.dismiss_message_box();
    EXPECT_TRUE(f.device.has_ended());
}

TEST(FormDeathTest, ASecondMainMenuIsFatal)
{
    const auto add_second = [] {
        DialogFixture().add<ControlMenuMain>(u"Second", ControlMode::NoSkin);
    };
    EXPECT_DEATH(add_second(), "Menu main is already exists");
}

TEST(FormDeathTest, FiveMenuBarsAtOnceAreTheMost)
{
    const auto show_bars = [](int count) {
        DialogFixture f;
        std::vector<std::unique_ptr<Dialog>> dialogs;
        // Starts at 1 because the main form already has a bar, so a count of 5 means four dialogs.
        // They are not run: being constructed is enough to hold a bar.
        for (int i = 1; i < count; ++i) {
            dialogs.push_back(std::make_unique<Dialog>(f.form));
            f.device.settle();
        }
    };
    show_bars(5);
    // The second round passes only if the first gave its bar ids back.
    show_bars(5);
    EXPECT_DEATH(show_bars(6), "Add more tolbar ids to the resource file");
}

} // namespace
} // namespace skinner

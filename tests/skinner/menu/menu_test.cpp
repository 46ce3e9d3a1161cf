/*
 * Tests what the menu bar and its soft keys show, and which event comes back when something is
 * chosen. MenuFixture adds a main menu to a form; a test then adds sources with a tag that says
 * where they belong, runs the form and works the keys. popup() turns the open menu into captions
 * that can be compared. Several tests destroy sources or controls while a menu or a command is
 * still in progress. The bar of PocketPCClassic shows its sources as buttons, so its expected
 * captions differ.
 */
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_panel.h"
#include "skinner/menu/control_menu_main.h"
#include "skinner/menu/menu_main_button.h"
#include "skinner/menu/popup_menu.h"
#include "tests/skinner/form/probe.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

// The kinds whose bar has a left and a right key. On these a key without a source stays as an
// empty caption.
constexpr std::array soft_key_kinds = {DeviceKind::PocketPC, DeviceKind::Smartphone};

class MenuFixture : public FormFixture {
public:
    // The text in more_controls goes inside the form Main. The entries marked "control" only
    // describe controls, which exist once a test adds them.
    explicit MenuFixture(DeviceKind kind, const std::string& more_controls = {})
        : FormFixture(R"(
            form Dialog { Size = 50,50 }
            form Main { Size = 100,100; StartPosition = 3
                control MenuMain {}; control panel {}; control probe {}
                control btnCancel { Action = "BUTTON_CANCEL"; Text = "Back"; ZOrder = -5 }
                )" + more_controls +
                          " }",
                      kind)
    {
        add<ControlMenuMain>(u"MenuMain");

        // Every sub-menu has two commands, named after it.
        form.menu_builder = [](MenuEntry& entry) {
            // An entry with the command "Nested" gets "Nested1" and "Nested2", each used both as
            // command and as caption. Tests may put another builder in its place.
            for (const auto* number : {u"1", u"2"})
                entry.children.emplace_back(entry.command + number, entry.command + number);
        };
    }

    template <class Source = MenuMainButton>
    Source& add_source(std::u16string_view id, std::u16string_view tag, int z_order = 0)
    {
        // The id also serves as the caption, so the same word is expected on the bar and in the
        // command.
        return add<Source>(id, id, z_order, tag);
    }

    // A disabled item is in brackets, a checked one has a star, and a sub-menu an arrow.
    Captions popup()
    {
        Captions items;
        for (const platform::ItemView& item : device.shell().popup_items) {
            const std::u16string text = item.enabled ? item.caption : u"(" + item.caption + u")";
            // A separator is a bare dash whatever else it holds. The star stands outside the
            // brackets, so a checked and disabled item reads "*(Name)".
            items.push_back(item.separator ? u"-"
                                           : (item.checked ? u"*" : u"") + text +
                                                 (item.opens_menu ? u">" : u""));
        }
        return items;
    }
};

TEST(SoftKeys, AKeyWithOneSourceIsThatSourceAndOneWithNoneIsBlank)
{
    for (const DeviceKind kind : soft_key_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);

        // Too long for a string to hold within itself.
        auto& start = f.add_source(u"Start the ring tone here", ok_key_tag);
        f.run();
        EXPECT_EQ(f.device.bar_captions(), (Captions{u"Start the ring tone here", u""}));
        f.device.press_left_soft_key();
        // The right key has no source, so this press must add nothing to the one command expected
        // below.
        f.device.press_right_soft_key();
        EXPECT_EQ(f.events(), Events{"command Start the ring tone here"});

        // A disabled source keeps its key but must not answer it. Another key goes through the
        // form before the soft key is tried again.
        start.set_enabled(false);
        f.device.press('A');
        f.device.press_left_soft_key();
        EXPECT_EQ(f.events(), Events{});
    }
}

TEST(SoftKeys, AKeyWithSeveralSourcesOpensAMenuOfThemInOrder)
{
    for (const DeviceKind kind : soft_key_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        f.add_source(u"Last", ok_key_tag, 2);
        f.add_source(u"First", ok_key_tag, 1);
        // Has the same order value as First and follows it because it was added later. Although
        // disabled, it still takes its place in the menu.
        f.add_source(u"Second", ok_key_tag, 1).set_enabled(false);
        f.add<ControlButton>(u"btnCancel");
        f.add_source(u"Other", menu_key_tag, 50);
        f.run();
        // With several sources a key shows a general caption instead of one of theirs.
        EXPECT_EQ(f.device.bar_captions(), (Captions{u"Action", u"Menu"}));

        f.device.press_left_soft_key();
        EXPECT_EQ(f.popup(), (Captions{u"First", u"(Second)", u"Last"}));
        // Leaves the menu without a choice, which must not reach the form as an event.
        f.device.press_back();
        EXPECT_EQ(f.events(), Events{});

        f.device.press_right_soft_key();
        // The cancel button comes last although its ZOrder of -5 is below the 50 of Other.
        EXPECT_EQ(f.popup(), (Captions{u"Other", u"Back"}));
        f.device.choose(u"Back");
        // An ordinary button in the menu reports a click, not a command.
        EXPECT_EQ(f.events(), Events{"click btnCancel"});
    }
}

TEST(SoftKeys, TheRightKeyGroupsItsSourcesByTheirTags)
{
    for (const DeviceKind kind : soft_key_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        // Added in the reverse of the order in which the menu shows them, so the order below can
        // only come from the tags. An empty tag keeps a sub-menu nested, the menu key's tag
        // spreads its entries into the menu, and the tab group follows after a separator.
        f.add_source<MenuMainSubMenu>(u"Tab", tab_group_tag);
        f.add_source<MenuMainSubMenu>(u"Flat", menu_key_tag);
        f.add_source<MenuMainSubMenu>(u"Nested", u"");
        f.run();
        // The sub-menu that carries the menu key's tag also gives the key its caption.
        EXPECT_EQ(f.device.bar_captions(), (Captions{u"", u"Flat"}));

        f.device.press_right_soft_key();
        EXPECT_EQ(f.popup(), (Captions{u"Nested>", u"Flat1", u"Flat2", u"-", u"Tab1", u"Tab2"}));
        f.device.choose(u"Nested");
        f.device.choose(u"Nested2");
        EXPECT_EQ(f.events(), Events{"command Nested2"});
    }
}

TEST(MenuBar, HoldsTheSourcesOfTheVisiblePanelInTheCurrentLanguage)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        auto& panel = f.add<ControlPanel>(u"panel");
        // Belongs to the panel's inner container, so its place on the bar depends on whether the
        // panel is visible. Its caption differs from its id to show below that the translation is
        // looked up by id.
        f.add_to<MenuMainButton>(panel.inner(), u"Start", u":)", 0, ok_key_tag);
        f.add_source(u"Exit", menu_key_tag);
        f.run();
        EXPECT_EQ(f.device.bar_captions(), (Captions{u":)", u"Exit"}));

        panel.set_visible(false);
        f.device.press('A');
        // A soft key that loses its source goes blank and the other stays on the right, while the
        // Classic bar closes up.
        EXPECT_EQ(f.device.bar_captions(), kind == DeviceKind::PocketPCClassic
                                               ? Captions{u"Exit"}
                                               : (Captions{u"", u"Exit"}));

        panel.set_visible(true);
        // Repeated on purpose: showing a visible panel must not put its button on the bar twice.
        panel.set_visible(true);
        f.change_language("Start Los\nExit Ende\n");
        // On the Classic bar the button that was hidden and shown again now comes after the one
        // that stayed.
        EXPECT_EQ(f.device.bar_captions(), kind == DeviceKind::PocketPCClassic
                                               ? (Captions{u"Ende", u"Los"})
                                               : (Captions{u"Los", u"Ende"}));
        f.device.tap_bar_button(u"Los");
        EXPECT_EQ(f.events(), Events{"command Start"});
    }
}

TEST(MenuBar, AsksForASubMenuEachTimeThatItOpens)
{
    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        f.add_source<MenuMainSubMenu>(u"Menu", menu_key_tag);
        f.run();
        f.device.tap_bar_button(u"Menu");
        f.device.choose(u"Menu2");

        // Replaced between two openings, so the second menu can show these entries only if the
        // builder is asked again.
        f.form.menu_builder = [](MenuEntry& entry) {
            entry.children.emplace_back(u"Ticked", u"Ticked").checked = true;
            entry.mark_last_separator();
            entry.children.emplace_back(u"Exit", u"Leave");
            // Marks a separator after the last entry, which must not appear in the menu, as
            // nothing follows it.
            entry.mark_last_separator();
        };
        f.device.tap_bar_button(u"Menu");
        EXPECT_EQ(f.popup(), (Captions{u"*Ticked", u"-", u"Leave"}));
        f.device.choose(u"Leave");
        // Leave is only the caption; what reaches the form is the entry's command, Exit.
        EXPECT_EQ(f.events(), (Events{"command Menu2", "command Exit"}));
    }
}

TEST(MenuBar, ACommandOutlivesTheMenuAndTheSourceThatItsHandlerDestroys)
{
    struct Chooser : Listener {
        void on_command(std::u16string_view name) override
        {
            // The name is a view and is read only after the source and the menu have been
            // destroyed or rebuilt, so it must not point into either of them. The function has to
            // be set before the first command, as an empty one would throw.
            before_reading();
            command = name;
        }
        void on_build_menu(MenuEntry& entry) override
        {
            entry.children = {{u"Language_%app_path%/English.lng", u"English"}, {u"Exit", u"Exit"}};
        }
        std::function<void()> before_reading;
        std::u16string command;
    };

    for (const DeviceKind kind : all_device_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        // Declared before the form that reports to it, so it outlives that form.
        Chooser chooser;
        Form form(nullptr, f.properties, u"Main", &chooser);
        const ControlMenuMain menu_main(form, u"MenuMain");
        // Held by a pointer so that the handler can destroy it in the middle of its own command.
        auto source = std::make_unique<MenuMainSubMenu>(form, u"Menu", u"Menu", 0, menu_key_tag);
        chooser.before_reading = [&] {
            source.reset();
            f.change_language("Menu Other\n");
            form.place_window();
        };

        f.device.tap_bar_button(u"Menu");
        f.device.choose(u"English");
        EXPECT_EQ(chooser.command, u"Language_%app_path%/English.lng");
    }
}

TEST(MenuBar, TheHandlerThatSuppliesASubMenuMayDestroySources)
{
    for (const DeviceKind kind : soft_key_kinds) {
        SCOPED_TRACE(name_of(kind));
        MenuFixture f(kind);
        const auto& first = f.add_source<MenuMainSubMenu>(u"First", menu_key_tag);
        const auto& second = f.add_source(u"Second", menu_key_tag);
        f.add_source(u"Third", menu_key_tag);
        // Called for First while the key's sources are being gathered. It removes a source still
        // to come as well as the one being asked, so the gathering must not hold on to either.
        f.form.menu_builder = [&](MenuEntry&) {
            f.remove(second);
            f.remove(first);
        };
        f.run();
        f.device.press_right_soft_key();
        // Only Third is left, so the key acts as that source at once instead of opening a menu.
        EXPECT_EQ(f.events(), Events{"command Third"});
    }
}

TEST(PopupMenu, AChoiceWhoseControlDiedWhileItWasOpenDoesNothing)
{
    MenuFixture f(DeviceKind::Smartphone,
                  R"(auto Button a { Text = "A" }; auto Button b { Text = "B" })");
    f.run();
    f.device.press_right_soft_key();
    // Replaces both automatic buttons while the menu still lists the old ones. The new button has
    // the same id, but the old item must not click it.
    f.properties.refresh_skin();
    f.device.choose(u"A");
    EXPECT_EQ(f.events(), Events{});

    f.device.press_right_soft_key();
    f.device.choose(u"A");
    // A menu opened after the refresh lists the new buttons and works as before.
    EXPECT_EQ(f.events(), Events{"click a"});
}

TEST(PopupMenu, OpensAtAPointOfTheFormAndAnswersTheChoice)
{
    MenuFixture f(DeviceKind::PocketPC);
    MenuEntry menu;
    menu.children = {{u"menuCut", u"Cut"}, {u"menuCopy", u"Copy"}};
    MenuCommand chosen;
    // track_popup_menu() waits for the choice, so it runs on the device while the test looks at
    // the open menu. The result is written to chosen only after choose().
    const auto running = f.device.run_scoped([&] {
        chosen = track_popup_menu(f.form, menu, {200, 150}, HAlignment::Right, VAlignment::Bottom);
    });

    const RECT last_item = f.device.shell().popup_items.back().area;
    // Right and Bottom put the menu's lower right corner at the point, so its last item ends
    // there. The 6 pixels leave room for the border.
    EXPECT_NEAR(last_item.right, f.on_screen({200, 150}).x, 6);
    EXPECT_NEAR(last_item.bottom, f.on_screen({200, 150}).y, 6);
    f.device.choose(u"Copy");
    EXPECT_EQ(chosen.name, u"menuCopy");
}

TEST(BackKey, LeavesTheProgramOnlyFromAMainFormThatHasNoUseForIt)
{
    MenuFixture f(DeviceKind::Smartphone);
    auto& probe = f.add<Probe>(u"probe");
    probe.takes_input = true;
    f.run();
    f.device.press_back();
    // One press of the back key arrives as two key codes, 8 and 11. The probe takes them, so the
    // program must stay in front.
    EXPECT_EQ(probe.take_input(), (Events{"key_down 8", "key_down 11", "key_up 8", "key_up 11"}));

    {
        // This form has an owner, so the back key must not send the program away even though
        // nothing in it takes the key. The block destroys it before the main form is tried again.
        Form dialog(&f.form, f.properties, u"Dialog");
        const ControlMenuMain menu_main(dialog, u"MenuMain", ControlMode::NoSkin);
        f.device.settle();
        f.device.press_back();
    }
    EXPECT_EQ(f.device.record().went_to_back, 0);

    probe.takes_input = false;
    // The key is sent in halves to show that the program leaves on the release and not on the
    // press.
    f.device.key_down(VK_TBACK);
    EXPECT_EQ(f.device.record().went_to_back, 0);
    f.device.key_up(VK_TBACK);
    EXPECT_EQ(f.device.record().went_to_back, 1);
}

} // namespace
} // namespace skinner

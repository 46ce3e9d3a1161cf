/*
 * Starts the program on prepared storage and checks what it makes of its skins, languages,
 * settings and portal logo. Most files are changed before user.start_program(), so that the start
 * meets them; the language and logo tests also change files while the program runs. The outcome is
 * read from the device's message boxes and menu captions, from the user's controls and exit
 * status, and from the settings file.
 */
#include "platform/shell/menu_bar.h"
#include "skinner/controls/control_picture.h"
#include "skinner/skin/properties.h"
#include "tests/app/app_fixture.h"
#include "tests/support/picture_builder.h"

#include <filesystem>

namespace test {
namespace {

constexpr std::u16string_view settings_file = u"%app_path%/Settings.xml";

class StartUp : public AppTest {
protected:
    // A copy of the default skin, made for the version of the program that ends in `digit`.
    static void install_alternative_skin(char digit)
    {
        // An offset in bytes into the skin file, here 30. The tests take '0' there as the running
        // version and '1' as another one.
        constexpr int last_digit_of_identity = 8 + 2 * 11;
        std::filesystem::copy(host_path(u"%app_path%/skins/default"),
                              host_path(u"%app_path%/skins/alternative"));
        // Only the copy gets the new digit. The default skin stays whole, because the program must
        // be able to fall back on it.
        Bytes skin = read_file(u"%app_path%/skins/default/default.skin");
        skin[last_digit_of_identity] = digit;
        write_file(u"%app_path%/skins/alternative/alternative.skin", skin);
    }

    // Needs a started program, as the path is taken from the properties of a control that is on
    // show.
    std::u16string skin_in_use() { return user.control(u"panelFile").properties().skin_path(); }

    Names ticked_languages()
    {
        // Choosing the entry opens the list of languages, which the shell then holds as its popup
        // items.
        user.choose_from_menu(u"Menu_Language");
        Names ticked;
        for (const platform::ItemView& item : device.shell().popup_items) {
            if (item.checked)
                ticked.push_back(item.caption);
        }
        return ticked;
    }
};

TEST_F(StartUp, AnAlternativeSkinThatFitsIsPreferred)
{
    install_alternative_skin('0');
    user.start_program();
    EXPECT_FALSE(device.message_box());
    EXPECT_EQ(skin_in_use(), u"%app_path%/skins/alternative/alternative.skin");
}

TEST_F(StartUp, AnAlternativeSkinOfAnotherVersionGivesWayWithAWarning)
{
    install_alternative_skin('1');
    user.start_program();
    EXPECT_EQ(device.message_box().value().text,
              u"Alternative skin is incompatible with this version of Peltora");
    // The box is closed before the skin is looked at, so the check covers the program as it goes
    // on after the warning.
    device.dismiss_message_box();
    EXPECT_EQ(skin_in_use(), u"%app_path%/skins/default/default.skin");
}

TEST_F(StartUp, TheProgramBringsTheTemplatesOfItsMenuBars)
{
    // The templates are emptied before the start, so the captions below depend on what the program
    // brings itself.
    platform::use_menu_bar_templates({});
    user.start_program();
    EXPECT_EQ(device.bar_captions(), Names({u"选择", u"菜单 Menu"}));
}

TEST_F(StartUp, WithoutAnySkinTheProgramSaysSoAndFails)
{
    // The storage has no alternative skin either, so damaging this one file leaves nothing to
    // load.
    write_file(u"%app_path%/skins/default/default.skin", "damaged");
    user.start_program();
    EXPECT_EQ(device.message_box().value().caption, u"Warning");
    EXPECT_EQ(device.message_box().value().text,
              u"Default skin not found or it is incompatible with this version of Peltora");
    device.dismiss_message_box();
    EXPECT_EQ(user.exit_status(), 1);
}

TEST_F(StartUp, SettingsThatAreDamagedOrOutOfDateGiveTheDefaults)
{
    // The first file breaks off inside a tag, the second is sound but empty, and the third names a
    // language and a folder that do not exist.
    const char* const files[] = {
        "<Settings><General Lang",
        "<Settings/>",
        R"(<Settings><General Language="%app_path%/Gone.lng"/>
           <Filelist CurrentFolder="\Gone" SelectedPath="\Gone\a.mp3"/></Settings>)",
    };
    for (const char* file : files) {
        write_file(settings_file, file);
        user.start_program();
        EXPECT_TRUE(user.files().is_at_root());
        EXPECT_EQ(user.files().selected_row(), 0);
        // The program is closed in each round, so that the next file meets a fresh start and the
        // settings are read as the program left them.
        device.close_program();
        EXPECT_NE(read_text_file(settings_file).find(R"(Language="%app_path%/Chinese.lng")"),
                  std::string::npos);
    }
}

TEST_F(StartUp, ALanguageThatIsAddedIsOfferedTickedAndStoredAtOnce)
{
    user.start_program();
    // Written after the start, so a list of languages read only once at the start would miss it.
    // The line holds the key Menu and its text Arr.
    write_file(u"%app_path%/Pirate.lng", "Menu Arr");
    user.choose_language(u"Pirate");

    EXPECT_EQ(device.bar_captions().at(1), u"Arr");
    // The program is still running here, so the choice cannot have waited for the closing to be
    // stored.
    EXPECT_NE(read_text_file(settings_file).find("%app_path%/Pirate.lng"), std::string::npos);
    EXPECT_EQ(ticked_languages(), Names{u"Pirate"});
    // The popup opened by ticked_languages is still the one on record, so its captions can be read
    // without opening it again.
    EXPECT_EQ(device.popup_captions(), (Names{u"Chinese", u"English", u"Pirate"}));
}

TEST_F(StartUp, WithoutLanguagesTheKeysShowAndTheMenuOffersNone)
{
    for (const char16_t* file : {u"%app_path%/Chinese.lng", u"%app_path%/English.lng"})
        std::filesystem::remove(host_path(file));
    user.start_program();
    device.press_right_soft_key();
    EXPECT_EQ(device.popup_captions(), (Names{u"Menu_Help", u"Menu_About", u"Menu_Exit"}));
}

TEST_F(StartUp, AboutShowsTheLargerPortalLogoThatFits)
{
    write_file(u"%app_path%/portal.txt", "Portal Fun");
    write_file(u"%app_path%/fun/Fun_LOGO_S.png", build_png(platform::Bitmap(10, 10)));
    user.start_program();

    // The small logo is 10 wide, so the width tells which one is shown: a medium one of 20 is
    // taken, one of 500 gives way to the small.
    for (const auto& [medium_width, shown_width] : {std::pair{20, 20}, std::pair{500, 10}}) {
        // The medium logo is replaced while the program runs, so it has to be read anew each time
        // the form opens.
        write_file(u"%app_path%/fun/Fun_LOGO_M.png", build_png(platform::Bitmap(medium_width, 10)));
        user.choose_from_menu(u"Menu_About");
        EXPECT_EQ(user.control<skinner::ControlPicture>(u"frmLOGO").picture().size().x,
                  shown_width);
        EXPECT_TRUE(user.control(u"btnLOGO").is_visible());
        device.press(VK_ESCAPE);
    }
}

} // namespace
} // namespace test

/*
 * Checks what a loaded skin answers: lookups of forms, controls and properties, scaling,
 * translation, the choice among variants of a form, notices to observers and fatal reports. The
 * tests on the fixture pass a small source to load(), which installs it and loads it into the
 * fixture's one Properties, and then query that object. A load also refreshes the observers, so it
 * matters whether a test registers them before or after it. Queries that end the process run in a
 * child that builds a device and a skin of its own.
 */
#include "skinner/skin/properties.h"
#include "tests/support/device.h"
#include "tests/support/log_capture.h"
#include "tests/support/skin_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace skinner {
namespace {

constexpr std::u16string_view path = u"/test.skin";

// Its work area is 240 by 268.
constexpr Point screen = {240, 320};

class PropertiesTest : public testing::Test {
protected:
    void load(std::string_view source, Point screen_size = screen)
    {
        // The source must be in place before load_skin reads the path. A further call replaces the
        // skin in the same Properties, which the loop over the variants relies on.
        test::install_skin(path, source);
        properties.load_skin(path, screen_size);
    }

    // Declared first, so the device exists before the Properties is built and outlives it.
    test::Device device;
    Properties properties;
};

class Watcher final : public Properties::Observer {
public:
    void refresh_skin() override { on_refresh(); }

    // Has to be set before a refresh arrives, because calling an empty std::function throws.
    std::function<void()> on_refresh;
};

TEST_F(PropertiesTest, LengthsAreScaledButFallbacksAreNot)
{
    // The design is 120 by 160 and the screen 240 by 320, so the scale is 2.
    load(R"(screen 120,160
            font body = "9 0 0 0 Tahoma"
            picture frame { size 8,6; border 1,2; fill #ff0000 }
            form Form {
                Size = 10,20; Style = 3; Background = frame
                control a { Width = 7; Huge = 2000000000; Position = -3,4; Normal = body }
            })");

    EXPECT_EQ(properties.get_int(u"Form", u"a", u"Width", 5), 7);
    EXPECT_EQ(properties.get_scaled_int(u"Form", u"a", u"Width", 5), 14);
    EXPECT_EQ(properties.get_scaled_int(u"Form", u"a", u"Height", 5), 5);
    // Twice 2000000000 does not fit into a 32-bit int. The result must stay large and not wrap
    // around to a negative number.
    EXPECT_GT(properties.get_scaled_int(u"Form", u"a", u"Huge", 5), 2000000000);
    EXPECT_EQ(properties.get_point(u"Form", u"a", u"Position", {}), (Point{-6, 8}));
    // Width is stored as a single number, so asking for it as a point gives the fallback.
    EXPECT_EQ(properties.get_point(u"Form", u"a", u"Width", {1, 2}), (Point{1, 2}));
    EXPECT_EQ(properties.get_font(u"Form", u"a", u"Normal", {}).scale(), 2);

    EXPECT_EQ(properties.get_form_int(u"Form", u"Style", 0), 3);
    EXPECT_EQ(properties.get_form_point(u"Form", u"Size", {}), (Point{20, 40}));
    const Picture background = properties.get_form_picture(u"Form", u"Background", {});
    EXPECT_EQ(background.size(), (Point{16, 12}));
    // The border counts on both sides before it is scaled: (1 + 1) * 2 = 4 across and (2 + 2) * 2
    // = 8 down.
    EXPECT_EQ(background.border_size(), (Point{4, 8}));
}

TEST_F(PropertiesTest, StoredTextsAreTranslatedButFallbacksAndCursorsAreNot)
{
    load(R"(kind K { Text = "Hello"; Other = "Bye"; Cursor = "HAND"; Lower = "hand" })");
    test::write_file(u"/french.lng", "Hello Bonjour\nHAND Main\n");
    ASSERT_TRUE(properties.set_language(u"/french.lng"));

    EXPECT_EQ(properties.get_string(u"", u"K", u"Text", u""), u"Bonjour");
    EXPECT_EQ(properties.get_string(u"", u"K", u"Other", u""), u"Bye");
    // The language has an entry for Hello, so this would be Bonjour if the fallback were
    // translated too.
    EXPECT_EQ(properties.get_string(u"", u"K", u"Missing", u"Hello"), u"Hello");

    Cursor hand;
    Cursor wait;
    ASSERT_TRUE(hand.parse(u"HAND") && wait.parse(u"WAIT"));
    // The language would turn HAND into Main, so this holds only if the stored text is parsed as
    // it stands. The lower-case hand is no cursor's name and gives the fallback.
    EXPECT_EQ(properties.get_cursor(u"", u"K", u"Cursor", wait), hand);
    EXPECT_EQ(properties.get_cursor(u"", u"K", u"Lower", wait), wait);
}

TEST_F(PropertiesTest, AnUnreadableLanguageIsRefusedAloneButTakenWithASkin)
{
    load("");
    test::write_file(u"/french.lng", "Hello Bonjour\n");
    ASSERT_TRUE(properties.set_language(u"/french.lng"));

    // A refused file must change nothing: the name and the translations in use both stay.
    EXPECT_FALSE(properties.set_language(u"/missing.lng"));
    EXPECT_EQ(properties.language_file(), u"/french.lng");
    EXPECT_EQ(properties.translate(u"Hello"), u"Bonjour");

    // Both files are missing, yet the old language is dropped and the new path is kept, so later
    // queries meet an invalid skin and not the previous one.
    properties.load_skin_and_language(u"/missing.skin", u"/missing.lng", screen);
    EXPECT_EQ(properties.translate_or(u"Hello", u"?"), u"?");
    EXPECT_FALSE(properties.is_valid());
    EXPECT_EQ(properties.skin_path(), u"/missing.skin");
}

TEST_F(PropertiesTest, TheWidestVariantThatFitsAnswersThenTheTallest)
{
    // Chosen marks the variant that must answer. A form without Size fits where the others are one
    // unit too tall or too wide; at equal width, a height of 268 beats 267; 200 by 10 beats 199 by
    // 268; a Fullscreen form may use all 320 rows; a larger form for another device is passed
    // over; and neither E nor the lower-case f answers for F.
    const char* const sources[] = {
        "form F1 { Size = 240,269 }; form F2 { Size = 241,100 }; form F3 { Chosen = 1 }",
        "form F1 { Size = 240,268; Chosen = 1 }; form F2 { Size = 240,267 }",
        "form F1 { Size = 200,10; Chosen = 1 }; form F2 { Size = 199,268 }",
        "form F1 { Size = 240,320; Fullscreen = 1; Chosen = 1 }; form F2 { Size = 240,268 }",
        R"(form F1 { Devices = "P"; Chosen = 1 }; form F2 { Size = 9,9; Devices = "S" })",
        "form F { Chosen = 1 }; form E { Size = 9,9 }; form f { Size = 9,9 }",
        // Among equals the last in pre-order wins: the root F2 comes first, then F1.
        "form F1 { Chosen = 1 }; form F2 {}; form G {}",
        "form F1 {}; form F2 {}; form F3 { Chosen = 1 }",
    };
    for (const char* const source : sources) {
        load(source);
        EXPECT_EQ(properties.get_form_int(u"F", u"Chosen", 0), 1) << source;
    }
}

TEST_F(PropertiesTest, FindsEveryControlAndPropertyAmongManyInAnyOrder)
{
    // B and b differ only in case, and a, ab and abc begin alike, so a search that ignored case or
    // compared only the shorter length would mix them up.
    const std::string names[] = {"B", "Z", "_", "a", "ab", "abc", "b"};
    std::string source;
    // Runs on across controls and forms, so A holds 0 to 48 and B 49 to 97. Control 2 with
    // property 3 is 17 in A and 66 in B.
    int value = 0;
    for (const std::string form : {"A", "B"}) {
        source += "form " + form + " {";
        for (const std::string& control : names) {
            source += "control " + control + " {";
            for (const std::string& property : names)
                source += property + " = " + std::to_string(value++) + ";";
            source += "}";
        }
        source += "}";
    }
    load(source);

    const auto wide = [](const std::string& name) {
        return std::u16string(name.begin(), name.end());
    };
    for (int control = 0; control < 7; ++control) {
        for (int property = 0; property < 7; ++property) {
            const auto in = [&](std::u16string_view form) {
                return properties.get_int(form, wide(names[control]), wide(names[property]), -1);
            };
            EXPECT_EQ(in(u"A"), control * 7 + property);
            EXPECT_EQ(in(u"B"), 49 + control * 7 + property);
        }
    }
    // This name would sort between a and ab, so the search must not settle for a neighbour.
    EXPECT_EQ(properties.get_int(u"A", u"a", u"aa", -1), -1);
    EXPECT_EQ(properties.get_int(u"", u"", u"a", -1), -1);
}

TEST_F(PropertiesTest, ARefreshReachesObserversInOrderWhileTheyComeAndGo)
{
    std::string calls;
    Watcher first;
    Watcher leaving;
    Watcher last;
    first.on_refresh = [&] {
        calls += "first ";
        // Removal in the middle of a refresh must keep the removed observer from being called, and
        // must not make the refresh skip the one behind it.
        properties.remove_observer(leaving);
    };
    leaving.on_refresh = [&] { calls += "leaving "; };
    last.on_refresh = [&] { calls += "last "; };
    for (Watcher* const watcher : {&first, &leaving, &last})
        properties.add_observer(*watcher);

    load("");
    EXPECT_EQ(calls, "first last ");
}

TEST_F(PropertiesTest, ARefreshLogsItsWorkAndSearchesForAControlOnce)
{
    load("form Form { control a { Width = 1 } }");
    Watcher watcher;
    watcher.on_refresh = [&] {
        // Height is not in the skin, so three lookups find two properties. Searching for the form
        // and the control each time would take 3 * 3 = 9 comparisons instead of 5.
        for (const std::u16string_view property : {u"Width", u"Height", u"Width"})
            properties.get_int(u"Form", u"a", property, 0);
    };
    properties.add_observer(watcher);

    // One comparison finds the form, one the control, and one each property.
    const test::LogCapture log;
    // The capture began after the load, so the text, which is compared whole, holds the output of
    // this refresh alone.
    properties.refresh_skin();
    EXPECT_EQ(log.text(), "Properties::refresh_skin() /test.skin\nelapsed=0.000000\n"
                          "CompareCounter=5\nPropertyCounter=3\nFoundPropertyCounter=2\n");
}

TEST(PropertiesDeathTest, AskingForWhatTheSkinLacksIsFatal)
{
    using Query = std::function<void(Properties&)>;
    // The messages are regular expressions, so a dot matches whatever character stands there. The
    // third query fails because Form2 is 300 wide on a screen of 240 and Form1 names another
    // device, the last one because its skin could not be loaded.
    const std::pair<Query, std::string> cases[] = {
        {[](Properties& skin) { skin.get_int(u"", u"Thumb", u"x", 0); },
         "report_no_form: Skin file ./test.skin. has no kind .Thumb."},
        {[](Properties& skin) { skin.get_int(u"Other", u"btn", u"x", 0); },
         "report_no_control: Skin file ./test.skin. form .Other. has no control .btn."},
        {[](Properties& skin) { skin.auto_control_count(u"Form"); },
         "report_no_form: Skin file ./test.skin. has no form .Form. for workarea_size=240 268. "
         "list of all forms:\n.Form2 Size=300 1 Devices= good_for_device\n"
         ".Form1 Size=0 0 Devices=S\n-Other\n"},
        {[](Properties& skin) {
             skin.load_skin(u"/missing.skin", screen);
             skin.get_form_int(u"Form", u"x", 0);
         },
         "report_no_skin: Skin file ./missing.skin. was invalid, but no check_version performed"},
    };
    const auto ask = [](const Query& query) {
        // EXPECT_EXIT runs this in a child process, so the exit ends only the child, with the
        // device and the skin made here.
        const test::Device device;
        test::install_skin(path, R"(form Form1 { Devices = "S" }; form Form2 { Size = 300,1 }
                                    form Other {})");
        Properties skin(path, screen);
        query(skin);
    };
    for (const auto& [query, message] : cases)
        EXPECT_EXIT(ask(query), testing::ExitedWithCode(1), message);
}

} // namespace
} // namespace skinner

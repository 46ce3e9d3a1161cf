/*
 * Tests the skin compiler from source text to the values that skinner::Properties reads back, and
 * the shape renderer by itself. Tests on the fixture install a source under one fixed path and
 * then load it for a screen of 240 by 320, or take the message of the SourceError. The artwork
 * test calls render directly and compares the covered area with the geometry.
 */
#include "platform/gdi/device_context.h"
#include "skinner/skin/properties.h"
#include "tests/support/device.h"
#include "tests/support/sketch.h"
#include "tests/support/skin_fixture.h"
#include "tools/skin_compiler/artwork.h"
#include "tools/skin_compiler/source.h"

#include <gtest/gtest.h>

#include <numbers>

namespace skin_compiler {
namespace {

using liba::Point;

constexpr std::u16string_view path = u"/skins/test.skin";

class SkinCompilerTest : public testing::Test {
protected:
    static skinner::Properties compiled(std::string_view source)
    {
        test::install_skin(path, source);
        return {path, {240, 320}};
    }

    // A source that compiles gives "no error", which then shows up in the failed comparison.
    static std::string error_in(std::string_view source)
    {
        try {
            test::install_skin(path, source);
        } catch (const SourceError& error) {
            return error.what();
        }
        return "no error";
    }

    test::Device device;
};

TEST_F(SkinCompilerTest, AMistakeIsReportedWithItsLineAndWritesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"// a comment\n\nform F {\n Background = nothing\n}", "4: unknown name nothing"},
        {"form F : base {}", "1: unknown name base"},
        {"form F {}\nform F {}", "2: duplicate name F"},
        {"let red = #ff0000\npicture red { fill red }", "2: duplicate name red"},
        {"form F {\n control a\n control a\n}", "3: duplicate name a"},
        {"form F { control a }\nform G : F { auto Frame a }", "2: duplicate name a"},
        {"kind K {\n Size = 1,2\n Size = 3,4\n}", "3: duplicate name Size"},
        {"style s {\n Size = 40000,1\n}\nkind K : s", "2: this number is out of range"},
        {"kind K { Count = 1 / 0 }", "1: this number is out of range"},
        {"kind K { Count = 1 + \"one\" }", "1: expected a number"},
        {"kind K { Count = 1.2.3 }", "1: 1.2.3 is no number"},
        {"kind K { Normal = #12345g }", "1: #12345g is no colour"},
        {"kind K { Count }", "1: expected ="},
        {"let a = 1 2", "1: unexpected 2"},
        {"let a = 1 { b = 2 }", "1: this statement takes no braces"},
        {"\nfrom F {}", "2: unknown statement from"},
        {"form F {\n control a {\n}", "1: this brace is never closed"},
        {"form F {}\n}", "2: this brace closes nothing"},
        {"let a = \"open\nlet b = \"\"", "1: this text is never closed"},
        {"font f = \"Tahoma\"", "1: a font begins with its size"},
        {"identity \"a text of thirty-two characters!\"",
         "1: this text is too long for the header"},
        {"picture p {\n star #ffffff\n}", "2: unknown shape star"},
        {"picture p { polygon #ffffff 0,0 1,1 }", "1: expected a value"},
        {"picture p { size 4,4; border 3 }", "1: the borders do not fit in the picture"},
    };
    for (const auto& [source, error] : cases)
        EXPECT_EQ(error_in(source), std::string("source:") + error);
    // Checked once after the whole list, since a single case that got as far as writing would
    // leave the folder behind.
    EXPECT_FALSE(std::filesystem::exists(test::host_path(u"/skins")));
}

TEST_F(SkinCompilerTest, TextsMayFillTheFirst65536BytesAndNoMore)
{
    // The header takes 540 bytes, and "K", "T" and the long text two for each unit and their NULs.
    const std::size_t room = (65536 - 540 - 4 - 4) / 2 - 1;
    const auto source = [](std::size_t length) {
        return "kind K {\n T = \"" + std::string(length, 'x') + "\"\n}";
    };
    // The room is 32493 characters: with the NUL they take 64988 bytes, and 540 + 8 + 64988 is
    // exactly 65536.
    EXPECT_EQ(compiled(source(room)).get_string(u"", u"K", u"T", u"").size(), room);
    EXPECT_EQ(error_in(source(room + 1)),
              "source:2: the skin's texts go beyond its first 65,536 bytes");
}

TEST_F(SkinCompilerTest, ADefinitionTakesFromItsBasesAndMayChangeWhatTheySay)
{
    // The value of gap is 2 + 12 - (-2) / 2 = 15.
    const skinner::Properties skin = compiled(R"(
        let gap = 2 + 3 * 4 - (1 - 3) / 2
        style one { A = 1; B = 1; C = 1 "文" }
        style two { B = 2; C = 2 }
        form Base { auto Frame z : one, two; auto Picture a }
        form Derived : Base { control z { C = gap } })");

    EXPECT_EQ(skin.get_int(u"Derived", u"z", u"A", 0), 1);
    // Both styles set B, and the later one in the list wins.
    EXPECT_EQ(skin.get_int(u"Derived", u"z", u"B", 0), 2);
    EXPECT_EQ(skin.get_int(u"Derived", u"z", u"C", 0), 15);
    // A property can hold a number and a text at once. Style two and Derived replace the number of
    // C and leave the text from style one in place.
    EXPECT_EQ(skin.get_string(u"Derived", u"z", u"C", u""), u"文");
    EXPECT_EQ(skin.get_int(u"Base", u"z", u"C", 0), 2);

    // The `control z` of Derived alters the inherited control, so it keeps its place and no third
    // one is added.
    ASSERT_EQ(skin.auto_control_count(u"Derived"), 2);
    EXPECT_EQ(skin.auto_control(u"Derived", 0).id, u"z");
    EXPECT_EQ(skin.auto_control(u"Derived", 1).class_name, u"Auto.Picture");
}

TEST_F(SkinCompilerTest, EachLayoutYieldsAVariantAtItsOwnZoom)
{
    const skinner::Properties skin = compiled(R"(
        layout small { let width = 100; font body = "9 0 0 0 Tahoma" }
        layout large : small { let zoom = 2 }
        layout huge : large { let width = 121 }
        picture knob { size 3,4; fill #ff0000 }
        kind Thumb { Normal = knob body; Order = 5; Length = 5 * zoom }
        form Form { Size = width,10.5; control bar { Kind = Thumb } })");

    // The layout large takes width 100 from small and doubles it to 200, and 10.5 to 21. With huge
    // the form would be 242 wide, more than the screen's 240.
    EXPECT_EQ(skin.get_form_point(u"Form", u"Size", {}), (Point{200, 21}));
    const std::u16string kind = skin.get_string(u"Form", u"bar", u"Kind", u"");
    // A plain number is not scaled by the layout; Length grows because its source multiplies by
    // zoom.
    EXPECT_EQ(skin.get_int(u"", kind, u"Order", 0), 5);
    EXPECT_EQ(skin.get_int(u"", kind, u"Length", 0), 10);
    EXPECT_EQ(skin.get_picture(u"", kind, u"Normal", {}).size(), (Point{6, 8}));

    skinner::Font doubled;
    doubled.assign_spec(u"18 0 0 0 Tahoma");
    // The font's size 9 is doubled too. The comparison relies on equal specs sharing one handle.
    EXPECT_EQ(skin.get_font(u"", kind, u"Normal", {}).handle(), doubled.handle());
}

TEST_F(SkinCompilerTest, PicturesShowAsTheyWereDescribed)
{
    const skinner::Properties skin = compiled(R"(
        picture unused { size 9,2; fill #ffffff }
        picture framed { size 3,3; border 1; fill #ff0000; box #00ff00 1,1 1,1 }
        picture striped { size 2,1; tiled; fill #ff0000; box #0000ff 1,0 1,1 }
        picture holed { size 3,3; border 1; outline #000000 0,0 3,3 0 1 }
        kind K { Framed = framed; Striped = striped; Holed = holed })");

    const auto drawn = [&](std::u16string_view name) {
        // The ground is blue, so a transparent pixel shows as B in the sketch and a black one as a
        // dot.
        platform::Bitmap bitmap(5, 3, 0x0000FF);
        platform::DeviceContext dc(bitmap);
        skinner::Canvas canvas(&dc, {}, {5, 3});
        skin.get_picture(u"", u"K", name, {}).draw(canvas, {}, {5, 3});
        return test::to_sketch(bitmap);
    };
    // The border pixels keep their width while the middle one stretches from one to three.
    EXPECT_EQ(drawn(u"Framed"), (test::Sketch{"RRRRR", "RGGGR", "RRRRR"}));
    EXPECT_EQ(drawn(u"Striped"), (test::Sketch{"RBRBR", "RBRBR", "RBRBR"}));
    EXPECT_EQ(drawn(u"Holed"), (test::Sketch{".....", ".BBB.", "....."}));
}

TEST(ArtworkTest, ShapesCoverTheirAreaAndKeepTheirColourAtTheEdge)
{
    using std::numbers::pi;
    using Type = Shape::Type;
    constexpr Rgba teal = {15, 139, 141, 255};
    // The rounded box loses (4 - pi) * 16 at its corners. The outline is a ring between radii 10
    // and 7, as its line lies inside the edge. The stroke goes 12 across and 16 down, so it is 20
    // long, with a half disc of radius 2 at both ends. The polygon is concave at 12,8.
    const std::pair<Shape, double> cases[] = {
        {{Type::Box, teal, {{2.5, 2}, {20, 10}}, 4, 0}, 200 - (4 - pi) * 16},
        {{Type::Outline, teal, {{2, 2}, {20, 20}}, 10, 3}, pi * (100 - 49)},
        {{Type::Stroke, teal, {{4, 4}, {16, 20}}, 0, 4}, 20 * 4 + pi * 4},
        {{Type::Polygon, teal, {{2, 2}, {22, 2}, {12, 8}, {2, 22}}, 0, 0}, 160},
    };
    for (const auto& [shape, area] : cases) {
        double covered = 0;
        for (const Rgba pixel : render({2, {24, 24}, {}, {}, false, {shape}}).pixels) {
            covered += pixel.alpha / 255.0;
            ASSERT_TRUE(pixel.alpha == 0 || pixel.green == teal.green);
        }
        // At zoom 2 a square unit is four pixels.
        EXPECT_NEAR(covered / 4, area, area / 100);
    }
}

} // namespace
} // namespace skin_compiler

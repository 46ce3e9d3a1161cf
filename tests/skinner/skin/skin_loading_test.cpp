/*
 * Tests the reader of binary skins with a file that is set down field by field, and then with
 * damaged, shortened and archived copies of it. skin_by_hand() supplies the valid bytes, and
 * loads() puts a variant in place and returns what explore_skin() reports for it. The offsets
 * below serve both the layout and the damage, so whoever moves a part must adjust the two
 * together. The last tests install skins from source text to check scale, identity and devices.
 */
#include "skinner/skin/properties.h"
#include "tests/support/byte_writer.h"
#include "tests/support/device.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_builder.h"
#include "tests/support/skin_explorer.h"
#include "tests/support/skin_fixture.h"
#include "tests/support/zip_builder.h"

#include <gtest/gtest.h>

#include <map>

namespace skinner {
namespace {

using test::Bytes;
using test::ByteWriter;
using test::DeviceKind;

constexpr std::u16string_view path = u"/skin/test.skin";
constexpr Point screen = {240, 320};

// Where the parts of the skin below begin.
constexpr int texts_at = 540;
constexpr int tables_at = 800;
// A plain node takes 60 bytes. A form takes 12 more, so its control begins at 860 + 72 = 932 and
// the first kind at 932 + 60 = 992.
constexpr int form_at = 860;
constexpr int control_at = 932;
constexpr int first_kind_at = 992;
constexpr int second_kind_at = 1052;
constexpr int name_list_at = 1112;

// A skin that owes nothing to the compiler or to the loader's constants: a form with a control that
// has a property of every type, and two kinds.
Bytes skin_by_hand()
{
    ByteWriter texts;
    std::map<std::u16string_view, int> at;
    for (const std::u16string_view text :
         {u"Form_small", u"button", u"Auto.Button", u"Arrow", u"Thumb", u"Count", u"Depth", u"Size",
          u"Text", u"Look"}) {
        // The size is read before the text is appended, so this is where the text begins, counted
        // from the start of the file. Form_small gets 540, and button gets 540 + 2 * 11 = 562.
        at[text] = texts_at + texts.size();
        texts.text(text).u16(0);
    }

    ByteWriter skin;
    // Padding only goes forward, so the parts must be written in ascending order, and none may run
    // into the next.
    const auto pad_to = [&](int offset) { skin.zeros(offset - skin.size()); };
    skin.u16(0x0421).u16(0x043A).u16(0x0438).u16(0x043D).text(u"Peltora_1.00");
    pad_to(72);
    // The roots of the two trees, the numbers of pictures and fonts, and the place where their
    // names begin.
    skin.u32(form_at).u32(first_kind_at).u32(1).u32(1).u32(name_list_at);
    skin.u32(100).u32(100).u32(0xDEAD).u32(240).u32(320);
    pad_to(476);
    skin.text(u"PS");
    pad_to(texts_at);
    skin.bytes(texts.result());

    pad_to(tables_at);
    // An entry takes 8 bytes for a number, 6 for a point, 4 for a string, 20 for a picture, 6 for
    // a color and 8 for a font. Each starts with the offset of its name. The value of a string is
    // an offset as well, here that of Thumb.
    skin.u16(at[u"Count"]).u16(0xDEAD).u32(70000).u16(at[u"Depth"]).u16(0).u32(-3); // 800
    skin.u16(at[u"Size"]).u16(200).u16(50);                                         // 816
    skin.u16(at[u"Text"]).u16(at[u"Thumb"]);                                        // 822
    skin.u16(at[u"Look"]).u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(7).u16(8);  // 826
    skin.u8(0).u8(1);
    skin.u16(at[u"Look"]).u8(10).u8(20).u8(30).u8(40); // 846
    skin.u16(at[u"Look"]).u16(0).u32(0);               // 852

    // A node begins with its two children and its name. Then come the begin and the end of each of
    // six tables, where equal offsets mean an empty one. A form adds the root of its controls, the
    // number of automatic controls, and the id and class of each.
    skin.u32(0).u32(0).u32(at[u"Form_small"]).zeros(8).u32(816).u32(822).zeros(32);
    skin.u32(control_at).u32(1).u16(at[u"button"]).u16(at[u"Auto.Button"]);

    skin.u32(0).u32(0).u32(at[u"button"]).u32(800).u32(816).u32(816).u32(822).u32(822).u32(826);
    skin.u32(826).u32(846).u32(846).u32(852).u32(852).u32(860);

    // Nodes may share entries: Arrow takes 800 to 808, which is Count, and Thumb takes 808 to 816,
    // which is Depth.
    skin.u32(0).u32(second_kind_at).u32(at[u"Arrow"]).u32(800).u32(808).zeros(40);
    skin.u32(0).u32(0).u32(at[u"Thumb"]).u32(808).u32(816).zeros(40);

    // Pictures are named before fonts. The entries refer to them by index, so both indices above
    // are 0.
    skin.text(u"art").u16(0).text(u"9 0 0 0 Tahoma").u16(0);
    return skin.result();
}

class SkinLoadingTest : public testing::Test {
protected:
    // The skin made by hand names art, and a skin whose picture fails to load is invalid, so the
    // picture must lie beside it before a test loads it.
    SkinLoadingTest() { test::write_file(u"/skin/art.png", test::build_png({8, 8})); }

    static bool loads(const Bytes& file)
    {
        // Writing over a file makes some file systems wait for the disk.
        std::filesystem::remove(test::host_path(path));
        test::write_file(path, file);
        return test::explore_skin(path);
    }

    test::Device device;
};

TEST_F(SkinLoadingTest, ReadsASkinThatWasLaidOutByHand)
{
    test::write_file(path, skin_by_hand());
    const Properties skin(path, screen);
    ASSERT_TRUE(skin.check_version(u"Peltora_1.00", screen));

    EXPECT_EQ(skin.get_int(u"Form", u"button", u"Count", 0), 70000);
    EXPECT_EQ(skin.get_int(u"Form", u"button", u"Depth", 0), -3);
    EXPECT_EQ(skin.get_point(u"Form", u"button", u"Size", {}), (Point{200, 50}));
    EXPECT_EQ(skin.get_string(u"Form", u"button", u"Text", u""), u"Thumb");
    EXPECT_EQ(skin.get_color(u"Form", u"button", u"Look", {}), (Color{10, 20, 30, 40}));
    EXPECT_NE(skin.get_font(u"Form", u"button", u"Look", {}).handle(), nullptr);

    const Picture picture = skin.get_picture(u"Form", u"button", u"Look", {});
    EXPECT_EQ(picture.key().name, u"art");
    EXPECT_EQ(picture.slices().outer_top_left, (Point{1, 2}));
    EXPECT_EQ(picture.slices().inner_top_left, (Point{3, 4}));
    EXPECT_EQ(picture.slices().inner_bottom_right, (Point{5, 6}));
    EXPECT_EQ(picture.slices().outer_bottom_right, (Point{7, 8}));
    EXPECT_TRUE(picture.slices().stretch);

    EXPECT_EQ(skin.get_form_point(u"Form", u"Size", {}), (Point{200, 50}));
    ASSERT_EQ(skin.auto_control_count(u"Form"), 1);
    EXPECT_EQ(skin.auto_control(u"Form", 0).id, u"button");
    EXPECT_EQ(skin.auto_control(u"Form", 0).class_name, u"Auto.Button");

    EXPECT_EQ(skin.get_int(u"", u"Arrow", u"Count", 0), 70000);
    // The table of Arrow ends at 808, right before Depth, so a search that ran on would find -3.
    EXPECT_EQ(skin.get_int(u"", u"Arrow", u"Depth", 0), 0);
    EXPECT_EQ(skin.get_int(u"", u"Thumb", u"Depth", 0), -3);
}

TEST_F(SkinLoadingTest, RejectsEveryViolationOfTheFormat)
{
    struct Damage {
        const char* what;
        int offset;
        // Written over the file at the offset, so the length stays the same.
        Bytes bytes;
    };
    const auto u32 = [](std::int64_t value) { return ByteWriter().u32(value).result(); };
    const int size = static_cast<int>(skin_by_hand().size());
    // Each case breaks the valid file in one place. A root at size - 59 leaves one byte too few
    // for a node of 60. A root of -8 is 4294967288 when unsigned, and adding the form's 72 bytes
    // wraps around to 64. An end at 812 cuts the second number in half, while 8800 gives whole
    // entries and fails only for being outside. In 32 bits, 0x40000001 controls of 4 bytes come to
    // 4, which would pass for a single one.
    const Damage cases[] = {
        {"magic", 6, {0}},
        {"text after the identity's end", 70, {'x'}},
        {"devices without an end", 476, Bytes(64, 'P')},
        {"root beyond the end", 76, u32(size - 59)},
        {"root that wraps around", 72, u32(-8)},
        {"more fonts than names", 84, u32(2)},
        {"name without an end", size - 2, {'x'}},
        {"loop", second_kind_at, u32(first_kind_at)},
        {"shared node", first_kind_at, u32(second_kind_at)},
        {"node in two trees", form_at + 60, u32(second_kind_at)},
        {"node's name beyond the end", control_at + 8, u32(size)},
        {"table that ends before it begins", control_at + 16, u32(792)},
        {"table of half an entry", control_at + 16, u32(812)},
        {"table beyond the end", control_at + 16, u32(800 + 8 * 1000)},
        {"entry's name beyond the end", 800, {0xFF, 0xFF}},
        {"string beyond the end", 824, {0xFF, 0xFF}},
        {"picture index", 844, {1}},
        {"font index", 856, u32(-1)},
        {"count of automatic controls that wraps around", form_at + 64, u32(0x40000001)},
        {"automatic control's class beyond the end", form_at + 70, {0xFF, 0xFF}},
    };
    // If the undamaged file failed too, the cases below would pass without proving anything.
    ASSERT_TRUE(loads(skin_by_hand()));
    for (const Damage& damage : cases) {
        Bytes skin = skin_by_hand();
        std::ranges::copy(damage.bytes, skin.begin() + damage.offset);
        EXPECT_FALSE(loads(skin)) << damage.what;
    }
}

TEST_F(SkinLoadingTest, ATruncatedSkinIsInvalid)
{
    // The last two bytes end the font's name, so a file that is one byte short must already be
    // refused.
    const Bytes whole = skin_by_hand();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(loads({whole.begin(), whole.begin() + length})) << length;
}

TEST_F(SkinLoadingTest, ASkinWithAnyByteChangedIsInvalidOrSafeToQuery)
{
    const Bytes whole = skin_by_hand();
    std::map<bool, int> outcomes;
    for (std::size_t offset = 0; offset < whole.size(); ++offset) {
        // Changes the lowest bit, the highest bit, and then all bits of the byte.
        for (const std::uint8_t flipped_bits : Bytes{0x01, 0x80, 0xFF}) {
            Bytes skin = whole;
            skin[offset] ^= flipped_bits;
            // Either outcome will do for a single file, as long as the call returns. The checks
            // below demand that both occur, so a loader that refused everything would fail.
            ++outcomes[loads(skin)];
        }
    }
    EXPECT_GT(outcomes[true], 0);
    EXPECT_GT(outcomes[false], 0);
}

TEST_F(SkinLoadingTest, TakesTheFirstStoredSkinOfAnArchive)
{
    const Bytes skin = skin_by_hand();
    // The case of the extension does not matter, and a broken skin behind the first one does no
    // harm. In the next check the first one is broken, and the good one behind it does not help.
    // The path is the same as for a plain skin, so an archive is known by its contents.
    EXPECT_TRUE(loads(test::build_zip({{"read.me", {1}}, {"a.SKIN", skin}, {"b.skin", {1}}})));
    EXPECT_FALSE(loads(test::build_zip({{"a.skin", {1}}, {"b.skin", skin}})));
    EXPECT_FALSE(loads(test::build_zip({{"deflated.skin", skin, skin.size(), 5000}})));
}

TEST_F(SkinLoadingTest, AMissingFileOrPictureLeavesNoSkin)
{
    const test::LogCapture log;
    EXPECT_FALSE(Properties(u"/missing.skin", screen).check_version(u"", {}));
    EXPECT_TRUE(log.contains("sizeof(PictureNode)=20\nPictureNode::Size=20\n"));

    test::write_file(u"/elsewhere/test.skin", skin_by_hand());
    // The same bytes load from /skin, but here no art.png lies beside them.
    EXPECT_FALSE(Properties(u"/elsewhere/test.skin", screen).is_valid());
    EXPECT_TRUE(log.contains("PropertiesImpl::PropertiesImpl picture failed to load {art}\n"));
}

TEST_F(SkinLoadingTest, ChoosesTheScaleThatFitsExactlyOrWastesLeast)
{
    struct Case {
        std::string designs;
        Point screen;
        bool fits;
        int scale;
    };
    // A design that is exact at scale 1 wins over one that needs scale 2, although it is listed
    // second. On 1200 by 1600 a scale of 5 would be exact, but the result is 4 and no fit. Twice
    // 200 by 300 is 400 by 600, which is used but is no fit either. Where width decides, 470
    // leaves 10 columns and 3 * 158 = 474 leaves 6, so the latter wins in spite of its 340 spare
    // rows.
    const Case cases[] = {
        {"screen 240,320; screen 480,640", {480, 640}, true, 1},
        {"screen 240,320", {480, 640}, true, 2},
        {"screen 240,320", {960, 1280}, true, 4},
        {"screen 240,320", {1200, 1600}, false, 4},
        {"screen 240,320", {320, 240}, false, 1},
        {"screen 240,320", {0, 0}, true, 1},
        {"screen 200,300", {480, 640}, false, 2},
        {"screen 470,640; screen 158,100", {480, 640}, false, 3}, // width counts first
        {"", {500, 700}, true, 1},
        {"screen 0,0; screen 240,320", {480, 640}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designs + " at " + std::to_string(c.screen.x));
        // A length of 1 makes the scaled length equal to the scale.
        test::install_skin(path, c.designs + "\n kind Ruler { Length = 1 }");
        const Properties skin(path, c.screen);
        EXPECT_EQ(skin.check_version(u"", c.screen), c.fits);
        EXPECT_EQ(skin.get_scaled_int(u"", u"Ruler", u"Length", 0), c.scale);
    }
}

TEST_F(SkinLoadingTest, TheIdentityMustMatchWhole)
{
    test::install_skin(path, R"(identity "Peltora_1.00")");
    const Properties skin(path, screen);
    EXPECT_TRUE(skin.check_version(u"Peltora_1.00", screen));
    // Refused are both a beginning of the identity and a longer text that begins with it.
    EXPECT_FALSE(skin.check_version(u"Peltora_1.0", screen));
    EXPECT_FALSE(skin.check_version(u"Peltora_1.000", screen));
}

TEST(SkinDevicesTest, ASkinServesTheDevicesThatItNames)
{
    for (const DeviceKind kind : {DeviceKind::PocketPC, DeviceKind::Smartphone}) {
        const test::Device device(kind);
        const bool is_phone = kind == DeviceKind::Smartphone;
        // The Pocket PC looks for P and the Smartphone for S. One such letter anywhere is enough,
        // the x is passed over, and lower case does not count.
        const std::map<std::string, bool> cases = {
            {"", true}, {"SP", true}, {"P", !is_phone}, {"xS", is_phone}, {"ps", false}};
        for (const auto& [devices, serves] : cases) {
            test::install_skin(path, "devices \"" + devices + '"');
            EXPECT_EQ(Properties(path, screen).check_version(u"", screen), serves) << devices;
        }
    }
}

} // namespace
} // namespace skinner

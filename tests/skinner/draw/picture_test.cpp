#include "platform/gdi/device_context.h"
#include "skinner/draw/image_cache.h"
#include "tests/support/picture_builder.h"
#include "tests/support/sketch.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace skinner {
namespace {

using platform::Bitmap;
using platform::Pixel;
using test::Sketch;
using test::to_bitmap;

// Borders of one pixel around a centre of two by two.
const Sketch framed = {"abcd", "efgh", "ijkl", "mnop"};

class PictureTest : public testing::Test {
protected:
    static void write(const std::u16string& name, const Bitmap& bitmap)
    {
        test::write_file(u"/skin/" + name + u".png", test::build_png(bitmap));
    }

    // The borders are in the pixels of the image at its scale.
    static Picture load(Point near, Point far, bool stretch = false, int scale = 1)
    {
        Picture picture = ImageCache::acquire(u"/skin/test.skin", u"p", stretch, scale);
        const Point size = picture.size() * scale;
        picture.set_inner_top_left(near);
        picture.set_inner_bottom_right(size - far);
        picture.set_outer_bottom_right(size);
        return picture;
    }

    static void draw(const Picture& picture, Bitmap& screen, Point position, Point size,
                     const RECT& clip)
    {
        platform::DeviceContext dc(screen);
        Canvas canvas(&dc, {clip.left, clip.top}, {clip.width(), clip.height()});
        picture.draw(canvas, position, size);
    }

    // Over blue.
    static Sketch drawn(const Picture& picture, Point size)
    {
        Bitmap screen(size.x, size.y, 0x0000FF);
        draw(picture, screen, {}, size, screen.bounds());
        return test::to_sketch(screen);
    }

    // "#" where a picture drawn at (10, 10) is hit, with a margin of one pixel.
    static Sketch hits(const Picture& picture, Point size)
    {
        Sketch sketch(size.y + 2);
        for (int y = 0; y < size.y + 2; ++y) {
            for (int x = 0; x < size.x + 2; ++x)
                sketch[y] += picture.hit_test({x + 9, y + 9}, {10, 10}, size) ? '#' : '.';
        }
        return sketch;
    }

    test::TemporaryStorage storage;
};

TEST_F(PictureTest, EdgesAndCentreAreTiledOrStretchedBetweenTheCorners)
{
    write(u"p", to_bitmap(framed));
    EXPECT_EQ(drawn(load({1, 1}, {1, 1}), {7, 5}),
              (Sketch{"abcbcbd", "efgfgfh", "ijkjkjl", "efgfgfh", "mnononp"}));
    EXPECT_EQ(drawn(load({1, 1}, {1, 1}, true), {7, 5}),
              (Sketch{"abbbccd", "efffggh", "efffggh", "ijjjkkl", "mnnnoop"}));
}

TEST_F(PictureTest, APictureMayBeAPartOfItsImage)
{
    write(u"p", to_bitmap(framed));
    Picture picture = load({2, 2}, {1, 1});
    picture.set_outer_top_left({1, 1});
    EXPECT_EQ(picture.size(), (Point{3, 3}));
    EXPECT_EQ(picture.border_size(), (Point{2, 2}));
    EXPECT_EQ(drawn(picture, {5, 4}), (Sketch{"fgggh", "jkkkl", "jkkkl", "nooop"}));
}

TEST_F(PictureTest, BordersThatDoNotFitShrinkEvenlyFromTheInside)
{
    const struct {
        int near, far;
        std::string expected;
    } cases[] = {
        {4, 4, "abcdfghi"}, {4, 4, "abchi"}, {4, 4, "a"}, {1, 7, "ghi"}, {7, 1, "abc"},
    };
    write(u"p", to_bitmap({"abcdefghi"}));
    for (const auto& [near, far, expected] : cases) {
        const int width = static_cast<int>(expected.size());
        EXPECT_EQ(drawn(load({near, 0}, {far, 0}), {width, 1}), Sketch{expected});
    }

    write(u"p", to_bitmap({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(drawn(load({0, 2}, {0, 2}), {1, 3}), (Sketch{"a", "b", "e"}));
}

TEST_F(PictureTest, AMaskLetsTheBackgroundThrough)
{
    write(u"p", to_bitmap({"#bcd", "e#gh", "ijkl", "mno#"}));
    write(u"p_1", to_bitmap({".###", "#.##", "####", "###."}));
    EXPECT_EQ(drawn(load({1, 1}, {1, 1}), {6, 4}),
              (Sketch{"Bbcbcd", "eBgBgh", "ijkjkl", "mnonoB"}));
    EXPECT_EQ(drawn(load({1, 1}, {1, 1}, true), {6, 4}),
              (Sketch{"Bbbccd", "eBBggh", "ijjkkl", "mnnooB"}));
}

TEST_F(PictureTest, AtScaleTwoASliceOfOnePixelIsASolidFillUnlessItIsMasked)
{
    write(u"p", to_bitmap({"abc", "d#f", "ghi"}));
    write(u"p_1", to_bitmap({"###", "#.#", "###"}));
    EXPECT_EQ(drawn(load({2, 2}, {2, 2}, false, 2), {7, 5}),
              (Sketch{"aabbbcc", "aabbbcc", "ddBBBff", "gghhhii", "gghhhii"}));

    // Only the first pixel of such a slice counts, even in a variant that has more detail.
    write(u"p_x2", to_bitmap({"ab", "cd"}));
    EXPECT_EQ(drawn(ImageCache::acquire(u"/skin/", u"p", true, 2), {3, 2}), (Sketch{"aaa", "aaa"}));
}

TEST_F(PictureTest, APngsOwnAlphaIsNotUsed)
{
    test::write_file(u"/skin/p.png",
                     test::build_png(to_bitmap({"RG"}), test::PngAlpha::FourthByte));
    EXPECT_EQ(drawn(load({}, {}), {2, 1}), Sketch{"RG"});
}

TEST_F(PictureTest, AnAlphaImageBlendsEachByteInStepsOfOne256th)
{
    constexpr Pixel over = 0xFF2080;
    constexpr Pixel under = 0x00FF7F;
    Bitmap levels(256, 1);
    for (int level = 0; level < 256; ++level)
        levels.at(level, 0) = level * 0x010101;
    write(u"p", Bitmap(256, 1, over));
    write(u"p_8", levels);

    Bitmap screen(256, 1, under);
    draw(load({}, {}), screen, {}, {256, 1}, screen.bounds());
    for (int level = 0; level < 256; ++level) {
        Pixel expected = 0;
        for (const int shift : {0, 8, 16}) {
            const Pixel sum =
                (under >> shift & 0xFF) * (256 - level) + (over >> shift & 0xFF) * level;
            expected |= sum / 256 << shift;
        }
        EXPECT_EQ(screen.at(level, 0), expected) << level;
    }
}

TEST_F(PictureTest, SolidFillsKeepTheirAlpha)
{
    write(u"p", Bitmap(3, 3, 0x804020));
    write(u"p_8", Bitmap(3, 3, 0x808080));
    Bitmap screen(6, 5);
    draw(load({1, 1}, {1, 1}), screen, {}, {6, 5}, screen.bounds());
    EXPECT_EQ(screen, Bitmap(6, 5, 0x402010));
}

TEST_F(PictureTest, PaintingInPiecesGivesTheSamePixelsAsPaintingAtOnce)
{
    write(u"p", to_bitmap(framed));
    write(u"p_8", to_bitmap({"#zyx", "w#vu", "ts#.", "qpo#"}));
    for (const bool stretch : {false, true}) {
        const Picture picture = load({1, 1}, {1, 1}, stretch);
        Bitmap at_once(12, 40, 0x336699);
        Bitmap in_pieces = at_once;
        draw(picture, at_once, {-2, 1}, {13, 37}, at_once.bounds());
        for (int piece = 0; piece < 12; ++piece) {
            const RECT clip = RECT{0, 0, 4, 10}.moved_by(piece % 3 * 4, piece / 3 * 10);
            draw(picture, in_pieces, {-2, 1}, {13, 37}, clip);
        }
        EXPECT_NE(at_once, Bitmap(12, 40, 0x336699));
        EXPECT_EQ(in_pieces, at_once) << stretch;
    }
}

TEST_F(PictureTest, IsHitInsideItsRectangleWhereverItIsNotWhollyTransparent)
{
    write(u"p", to_bitmap(framed));
    EXPECT_EQ(hits(Picture(), {1, 1}), (Sketch{"...", "...", "..."}));
    EXPECT_EQ(hits(load({1, 1}, {1, 1}), {2, 1}), (Sketch{"....", ".##.", "...."}));

    write(u"p_8", to_bitmap({".##a", "##.#", "####", "###."}));
    EXPECT_EQ(hits(load({1, 1}, {1, 1}), {6, 4}),
              (Sketch{"........", "..#####.", ".##.#.#.", ".######.", ".#####..", "........"}));
    EXPECT_EQ(hits(load({1, 1}, {1, 1}, true), {6, 4}),
              (Sketch{"........", "..#####.", ".###..#.", ".######.", ".#####..", "........"}));
}

// An overflow would stop the sanitizers, and tiles outside the clip would take hours.
TEST_F(PictureTest, AnySlicesAtAnyPlaceStayInsideTheClip)
{
    constexpr int numbers[] = {INT_MIN, -1'000'000, -1, 0, 1, 2, 3, 4, 9, 1'000'000, INT_MAX};
    std::mt19937 random;
    const auto number = [&] { return numbers[random() % std::size(numbers)]; };
    const auto point = [&] { return Point{number(), number()}; };
    const RECT clip = {2, 2, 6, 6};

    for (const char16_t* name : {u"p", u"p_8", u"p_1"}) {
        write(name, to_bitmap(framed));
        Picture picture = load({}, {});
        Bitmap screen(8, 8);
        for (int round = 0; round < 5000; ++round) {
            picture.set_outer_top_left(point());
            picture.set_inner_top_left(point());
            picture.set_inner_bottom_right(point());
            picture.set_outer_bottom_right(point());
            picture.set_stretch(round % 2 == 0);
            draw(picture, screen, point(), point(), clip);
            picture.hit_test(point(), point(), point());
        }
        EXPECT_EQ(platform::bounding_box(test::inked_area(screen), clip), clip);
    }
}

} // namespace
} // namespace skinner

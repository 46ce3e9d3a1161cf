#include "skinner/draw/image_cache.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_builder.h"
#include "tests/support/sketch.h"
#include "tests/support/zip_builder.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

using test::Bytes;
using test::Sketch;

Bytes bmp(const Sketch& sketch)
{
    return test::build_bmp(test::to_bitmap(sketch));
}

Bytes gif(const Sketch& sketch)
{
    return test::build_gif(test::to_bitmap(sketch));
}

Sketch sketch_of(HBITMAP bitmap)
{
    return bitmap ? test::to_sketch(*bitmap) : Sketch{};
}

class ImageTest : public testing::Test {
protected:
    static constexpr std::u16string_view archive = u"%app_path%/skin/test.skin";

    static void write_archive(const std::vector<test::ZipEntry>& entries)
    {
        test::write_file(archive, test::build_zip(entries));
    }

    static void write_loose(const std::u16string& name, const Bytes& file)
    {
        test::write_file(u"%app_path%/skin/" + name, file);
    }

    static Picture acquire(int scale = 1)
    {
        return ImageCache::acquire(archive, u"p", false, scale);
    }
    static Sketch colors() { return sketch_of(acquire().image()->color()); }

    test::TemporaryStorage storage;
};

TEST_F(ImageTest, EachPlaceWinsOverThoseThatAreSearchedAfterIt)
{
    EXPECT_FALSE(acquire().image()->is_valid());
    write_loose(u"p.jpg", test::build_jpeg(test::to_bitmap({"#"})));
    EXPECT_EQ(colors(), Sketch{"#"});
    write_loose(u"p.gif", gif({"a"}));
    EXPECT_EQ(colors(), Sketch{"a"});
    write_loose(u"p.bmp", bmp({"b"}));
    EXPECT_EQ(colors(), Sketch{"b"});
    write_loose(u"p.png", test::build_png(test::to_bitmap({"c"})));
    EXPECT_EQ(colors(), Sketch{"c"});
    write_archive({{"p.bmp", bmp({"d"})}});
    EXPECT_EQ(colors(), Sketch{"d"});
    write_archive({{"p.bmp", bmp({"d"})}, {"p.gif", gif({"e"})}});
    EXPECT_EQ(colors(), Sketch{"e"});
}

TEST_F(ImageTest, ADamagedFileIsPassedOverButADamagedEntryEndsTheSearch)
{
    const Bytes damaged = {'B', 'M', 0};
    write_loose(u"p.png", damaged);
    write_loose(u"p.bmp", damaged);
    write_loose(u"p.gif", gif({"a"}));
    EXPECT_EQ(colors(), Sketch{"a"});

    write_archive({{"p.gif", damaged}, {"p.bmp", bmp({"b"})}});
    EXPECT_FALSE(acquire().image()->is_valid());
}

TEST_F(ImageTest, AMaskWinsOverAnAlphaImage)
{
    write_archive({{"p.bmp", bmp({"a"})}, {"p_8.bmp", bmp({"."})}});
    EXPECT_TRUE(acquire().image()->has_alpha());

    write_loose(u"p_1.gif", gif({"#"}));
    const Picture masked = acquire();
    EXPECT_FALSE(masked.image()->has_alpha());
    EXPECT_EQ(sketch_of(masked.image()->mask_or_alpha()), Sketch{"#"});
}

TEST_F(ImageTest, AtScaleTwoAnImageAndItsMaskAreEnlarged)
{
    const test::LogCapture log;
    write_archive({{"p.bmp", bmp({"ab"})}, {"p_1.bmp", bmp({"#."})}, {"p_x3.bmp", bmp({"c"})}});
    const Picture picture = acquire(2);
    EXPECT_EQ(sketch_of(picture.image()->color()), (Sketch{"aabb", "aabb"}));
    EXPECT_EQ(sketch_of(picture.image()->mask_or_alpha()), (Sketch{"##..", "##.."}));
    EXPECT_EQ(log.text(), "bmp: Width=2 Height=1 bmBitsPixel=32 bmPlanes=1\n"
                          "bitmap_info_a: bmBitsPixel=32 bmPlanes=1\n");
}

TEST_F(ImageTest, AVariantForTheScaleIsUsedAsItIsWithItsOwnCompanion)
{
    write_archive({{"p.bmp", bmp({"a"})},
                   {"p_1.bmp", bmp({"#"})},
                   {"p_x2.bmp", bmp({"bc", "de"})},
                   {"p_x2_8.bmp", bmp({"#.", ".#"})}});
    const Picture picture = acquire(2);
    EXPECT_EQ(sketch_of(picture.image()->color()), (Sketch{"bc", "de"}));
    EXPECT_EQ(sketch_of(picture.image()->mask_or_alpha()), (Sketch{"#.", ".#"}));
    EXPECT_TRUE(picture.image()->has_alpha());
}

TEST_F(ImageTest, AnImageTooLargeToEnlargeIsInvalid)
{
    write_loose(u"p.png", test::build_png(platform::Bitmap(6000, 1)));
    EXPECT_TRUE(acquire(1).image()->is_valid());
    EXPECT_FALSE(acquire(2).image()->is_valid());
}

TEST_F(ImageTest, AllImagesTogetherTakeBoundedMemory)
{
    // One pixel on a screen of 4096 by 4096: a file of under a kilobyte for a bitmap of 64 MiB.
    Bytes huge = gif({"a"});
    std::ranges::copy(Bytes{0x00, 0x10, 0x00, 0x10}, huge.begin() + 6);

    write_loose(u"a.gif", huge);
    write_loose(u"b.gif", huge);
    write_loose(u"p.gif", gif({"a"}));

    const Picture first = ImageCache::acquire(archive, u"a", false);
    Picture second = ImageCache::acquire(archive, u"b", false);
    EXPECT_TRUE(second.image()->is_valid());
    EXPECT_FALSE(acquire().image()->is_valid());
    second.reset();
    EXPECT_TRUE(acquire().image()->is_valid());
}

TEST_F(ImageTest, AnImageOrItsFailureIsKeptUntilTheLastPictureLetsGo)
{
    Picture failed = acquire();
    write_loose(u"p.bmp", bmp({"a"}));
    EXPECT_EQ(colors(), Sketch{});
    failed.reset();

    Picture first = acquire();
    Picture copy = first;
    first.reset();
    write_loose(u"p.bmp", bmp({"b"}));
    EXPECT_EQ(acquire().image(), copy.image());
    EXPECT_NE(acquire(2).image(), copy.image());

    copy.reset();
    EXPECT_EQ(colors(), Sketch{"b"});
}

} // namespace
} // namespace skinner

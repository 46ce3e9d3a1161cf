#include "skinner/draw/cursor.h"
#include "tests/support/device.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

TEST(Cursor, ANameGivesItsCursorAndAnyOtherTheArrow)
{
    const test::Device device;
    Cursor cursor;
    EXPECT_TRUE(cursor.parse(u"SIZENS"));
    cursor.apply();
    EXPECT_EQ(GetCursor(), IDC_SIZENS);

    EXPECT_FALSE(cursor.parse(u"hand"));
    cursor.apply();
    EXPECT_EQ(GetCursor(), IDC_ARROW);
}

} // namespace
} // namespace skinner

#include "skinner/draw/alignment.h"

#include <gtest/gtest.h>

namespace skinner {
namespace {

TEST(Alignment, NamesMatchExactlyAndOnlyOnTheirOwnAxis)
{
    EXPECT_EQ(parse_h_alignment(u"RIGHT"), HAlignment::Right);
    EXPECT_EQ(parse_v_alignment(u"VCENTER"), VAlignment::Center);
    EXPECT_EQ(parse_h_alignment(u"right"), std::nullopt);
    EXPECT_EQ(parse_v_alignment(u"CENTER"), std::nullopt);
}

} // namespace
} // namespace skinner

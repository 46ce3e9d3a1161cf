/*
 * Formats frames that hold nothing but stuffing, so that the padding text and the places of the
 * headers can be checked without any encoded sound. Each test has one stream, whose state carries
 * over from call to call.
 */
#include "mp3enc/bit_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace mp3enc {
namespace {

// Silent frames of 104 bytes, of which the header and the side information take 13.
class BitStreamTest : public testing::Test {
protected:
    static std::string text(std::span<const std::uint8_t> bytes)
    {
        return {bytes.begin(), bytes.end()};
    }

    std::string format_frame(int stuffing_bytes)
    {
        Frame frame(parameters);
        frame.bytes = 104;
        frame.stuffing_bits = 8 * stuffing_bytes;
        return text(stream.format_frame(frame));
    }

    Parameters parameters = init_params(22050, 1, 32).value();
    HuffmanCoder huffman{bands_22050};
    BitStream stream{parameters, huffman};
};

TEST_F(BitStreamTest, PaddingIsTheMarkerTheVersionAndAlternatingBitsAsFarAsTheyFit)
{
    // Only the first call brings a header. The four calls add 2 + 7 + 8 + 12 = 29 bytes, within
    // the 91 that the first frame has for main data.
    EXPECT_EQ(format_frame(2).substr(13), "PL");
    EXPECT_EQ(format_frame(7), "PLTRUUU");
    EXPECT_EQ(format_frame(8), "PLTR1.15");
    EXPECT_EQ(format_frame(12), "PLTR1.15.0UU");
}

TEST_F(BitStreamTest, AHeaderWaitsUntilTheMainDataReachesItsFrame)
{
    // This header comes out with the next call, whose 91 bytes fill its frame: 13 + 91 = 104.
    EXPECT_EQ(format_frame(0), "");
    std::string bytes = format_frame(91);
    EXPECT_EQ(bytes.size(), 104U);
    bytes += format_frame(1);
    EXPECT_EQ(bytes.size(), 104U + 13 + 1);

    bytes += text(stream.flush());
    ASSERT_EQ(bytes.size(), 3 * 104U);
    for (const int start : {0, 104, 208})
        EXPECT_EQ(bytes.substr(start, 4), "\xFF\xF3\x40\xC4");
}

} // namespace
} // namespace mp3enc

/*
 * Checks how the encoder's bit reservoir carries unspent bits from frame to frame: a round is
 * begin_frame, adjust once per granule, then end_frame, and what one round leaves behind decides
 * the figures of the next.
 */
#include "mp3enc/reservoir.h"

#include <gtest/gtest.h>

namespace mp3enc {
namespace {

TEST(Reservoir, ItSavesATenthUntilNearlyFullAndThenSpendsTheSurplus)
{
    // The rows depend on their order. A frame brings 728 bits, so 9 saved bytes grow by 91 to 100,
    // then 191, then 282, and the 27 bytes beyond 255 become 216 stuffing bits.
    const struct {
        int main_data_begin;
        int offered;
        int used;
        int stuffing;
    } frames[] = {
        {0, 655, 655, 1}, // 73 bits are left, of which whole bytes are kept
        {9, 655, 0, 0},           {100, 655, 0, 0}, {191, 655, 0, 216}, // beyond 255 bytes
        {255, 728 + 204, 932, 4}, // 204 bits above nine tenths
        {229, 655, 0, 520},
    };
    Reservoir reservoir(init_params(22050, 1, 32).value());
    for (const auto& frame : frames) {
        EXPECT_EQ(reservoir.begin_frame(104), frame.main_data_begin);
        EXPECT_EQ(reservoir.granule_bits(), frame.offered);
        reservoir.adjust(frame.used);
        EXPECT_EQ(reservoir.end_frame(), frame.stuffing);
    }
}

TEST(Reservoir, ItHoldsNoMoreThanADecoderCanReachAndBuffer)
{
    // For 32000 Hz the limit is 288, as 1152 + 288 = 1440, the size of a 320 kbps frame at that
    // rate.
    const struct {
        int sample_rate;
        int kbps;
        int frame_bytes;
        int most_bytes;
    } cases[] = {{44100, 64, 208, 511}, {32000, 256, 1152, 288}, {48000, 320, 960, 0}};
    for (const auto& [sample_rate, kbps, frame_bytes, most_bytes] : cases) {
        Reservoir reservoir(init_params(sample_rate, 1, kbps).value());
        for (int frame = 0; frame < 5; ++frame) {
            reservoir.begin_frame(frame_bytes);
            reservoir.adjust(0);
            reservoir.adjust(0);
            reservoir.end_frame();
        }
        EXPECT_EQ(reservoir.begin_frame(frame_bytes), most_bytes);
    }
}

} // namespace
} // namespace mp3enc

/*
 * Drives the wave-out calls on a clock that moves only when told, so positions and returned
 * buffers can be checked to the millisecond. A case opens a device that reports to the test's own
 * thread, writes prepared headers, advances the clock and then collects the messages. Most cases
 * have no sink, and time alone decides when a buffer is finished.
 */
#include "platform/clock.h"
#include "platform/wave/wave_out.h"
#include "platform/windowing/messages.h"
#include "tests/support/capture_sink.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Reports = std::vector<std::pair<UINT, const WAVEHDR*>>;

// One byte a frame and 8 frames a millisecond, so Bytes(800) lasts 100 ms.
constexpr WaveFormat phone_format = {1, 8, 8'000};

class WaveOutTest : public testing::Test {
protected:
    // Looking once gives this thread its message queue before a device posts to it.
    WaveOutTest() { reports(); }

    void open(const WaveFormat& format)
    {
        device = waveOutOpen(format, std::this_thread::get_id()).value();
    }

    void write(WAVEHDR& header)
    {
        ASSERT_TRUE(waveOutPrepareHeader(device, header));
        ASSERT_TRUE(waveOutWrite(device, header));
    }

    // The messages that have come since the last call.
    static Reports reports()
    {
        // Finished buffers are reported here first, so that the loop below finds their messages.
        service_wave_devices();
        Reports found;
        for (MSG message; PeekMessageW(message, nullptr, MM_WOM_OPEN, MM_WOM_DONE, PM_REMOVE);)
            found.emplace_back(message.message, from_param<const WAVEHDR*>(message.lParam));
        return found;
    }

    ManualClock clock;
    HWAVEOUT device{};
};

TEST_F(WaveOutTest, WithoutASinkBuffersComeBackAtTheTrueSpeed)
{
    WAVEHDR first{Bytes(800)};
    WAVEHDR second{Bytes(1'600)};
    open(phone_format);
    // Idle time after opening does not count: the position 99 ms after the writes is 99 * 8 = 792.
    clock.advance(5s);
    write(first);
    write(second);

    clock.advance(99ms);
    EXPECT_EQ(reports(), (Reports{{MM_WOM_OPEN, nullptr}}));
    EXPECT_EQ(waveOutGetPosition(device), 792);
    clock.advance(1ms);
    EXPECT_EQ(reports(), (Reports{{MM_WOM_DONE, &first}}));
    clock.advance(10s);
    // The position stops at the end of what was written, 800 + 1,600, however long the clock runs
    // on.
    EXPECT_EQ(waveOutGetPosition(device), 2'400);

    // Closing works although the message for the second buffer is still unread; what counts is
    // that it has finished playing.
    EXPECT_TRUE(waveOutClose(device));
    EXPECT_EQ(reports(), (Reports{{MM_WOM_DONE, &second}, {MM_WOM_CLOSE, nullptr}}));
    EXPECT_EQ(waveOutGetPosition(device), std::nullopt);
}

TEST_F(WaveOutTest, AnOpenDeviceHandsBuffersBackUnasked)
{
    WAVEHDR header{Bytes(8)};
    open(phone_format);
    write(header);
    clock.advance(1ms);

    MSG message;
    // Nothing here services the devices, so the wait itself has to bring the message, or the test
    // would hang.
    ASSERT_TRUE(GetMessageW(message, nullptr, MM_WOM_DONE, MM_WOM_DONE));
    EXPECT_EQ(HWAVEOUT{message.wParam}, device);
    EXPECT_TRUE(waveOutClose(device));
}

TEST_F(WaveOutTest, BuffersBelongToTheDeviceUntilAResetHandsThemBack)
{
    WAVEHDR first{Bytes(800)};
    WAVEHDR second{Bytes(800)};
    open(phone_format);
    // The header is not prepared yet.
    EXPECT_FALSE(waveOutWrite(device, first));
    write(first);
    write(second);
    clock.advance(50ms);
    EXPECT_FALSE(waveOutWrite(device, first));
    EXPECT_FALSE(waveOutUnprepareHeader(device, first));
    EXPECT_FALSE(waveOutClose(device));

    waveOutReset(device);
    clock.advance(1s);
    EXPECT_EQ(reports(),
              (Reports{{MM_WOM_OPEN, nullptr}, {MM_WOM_DONE, &first}, {MM_WOM_DONE, &second}}));
    // The reset came after 50 ms, and the position stays at 50 * 8 frames through the second that
    // follows.
    EXPECT_EQ(waveOutGetPosition(device), 400);
    EXPECT_TRUE(waveOutClose(device));
}

TEST_F(WaveOutTest, EachHalfOfTheVolumeScalesItsChannel)
{
    // The low half of the volume is the left channel: 0x3333 of 0xFFFF is a fifth. Eight-bit
    // samples are centred on 128, so 228 is +100 and becomes +20, or 148. The right channel is at
    // full volume and keeps its 28.
    const struct {
        int bits;
        Bytes written;
        Bytes heard;
    } cases[] = {
        {8, {228, 28}, {148, 28}},
        {16, {0x18, 0xFC, 0x18, 0xFC}, {0x38, 0xFF, 0x18, 0xFC}}, // -1000 becomes -200
    };
    const test::CaptureSink sink;
    for (const auto& [bits, written, heard] : cases) {
        WAVEHDR header{written};
        open({2, bits, 8'000});
        waveOutSetVolume(device, 0xFFFF'3333);
        write(header);
        clock.advance(1ms);
        EXPECT_TRUE(waveOutClose(device));
        EXPECT_EQ(sink.playbacks().back().heard, heard);
    }
}

TEST_F(WaveOutTest, RefusesFormatsThatNoDeviceCouldPlay)
{
    const WaveFormat formats[] = {{0, 16, 8'000}, {65'535, 16, 8'000}, {1, 0, 8'000},
                                  {1, 64, 8'000}, {1, 16, 4},          {1, 16, 2'000'000'000}};
    for (const WaveFormat& format : formats)
        EXPECT_FALSE(waveOutOpen(format, std::this_thread::get_id()));
    // A refused opening must not announce itself with MM_WOM_OPEN either.
    EXPECT_EQ(reports(), Reports{});
}

} // namespace
} // namespace platform

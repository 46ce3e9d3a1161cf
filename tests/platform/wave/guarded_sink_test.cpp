#include "platform/clock.h"
#include "platform/wave/guarded_sink.h"
#include "platform/wave/wave_out.h"
#include "platform/windowing/messages.h"
#include "tests/support/capture_sink.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Stall = test::CaptureSink::Stall;

// A frame is a byte, and 100 ms are 800 of them.
constexpr WaveFormat phone_format = {1, 8, 8'000};

class GuardedSinkTest : public testing::Test {
protected:
    // The device reports to this thread, which has no queue for it until it first looks.
    GuardedSinkTest()
    {
        set_wave_sink(&guarded);
        returned();
    }

    HWAVEOUT open_and_write(std::span<WAVEHDR> headers)
    {
        const HWAVEOUT device = waveOutOpen(phone_format, std::this_thread::get_id()).value();
        for (WAVEHDR& header : headers) {
            EXPECT_TRUE(waveOutPrepareHeader(device, header));
            EXPECT_TRUE(waveOutWrite(device, header));
        }
        return device;
    }

    // The buffers that have come back since the last call.
    static std::vector<const WAVEHDR*> returned()
    {
        service_wave_devices();
        std::vector<const WAVEHDR*> found;
        for (MSG message; PeekMessageW(message, nullptr, MM_WOM_OPEN, MM_WOM_DONE, PM_REMOVE);) {
            if (message.message == MM_WOM_DONE)
                found.push_back(from_param<const WAVEHDR*>(message.lParam));
        }
        return found;
    }

    // Only the calls into the sink are its own; its thread's waits are not.
    void await_stalled_call() const
    {
        ASSERT_TRUE(test::eventually([&] { return capture.stalled_calls() == 1; }));
    }

    // For a sink that answers on a thread of its own. The steps are small, so that a thread that
    // is slow to be given its turn does not look like a call that is stuck.
    bool advance_until(const std::function<bool()>& condition)
    {
        return test::eventually([&] {
            clock.advance(1ms);
            return condition();
        });
    }

    ManualClock clock;
    test::CaptureSink capture;
    int reports = 0;
    GuardedSink guarded{capture, [this] { ++reports; }};
};

TEST_F(GuardedSinkTest, ADeviceThatDoesNotAnswerIsGivenUpAndPlaysSilentlyAtTheTrueSpeed)
{
    for (const Stall stall : {Stall::Opening, Stall::Writing}) {
        SCOPED_TRACE(static_cast<int>(stall));
        capture.stall(stall);
        WAVEHDR headers[] = {{Bytes(800)}, {Bytes(800)}};
        const HWAVEOUT device = open_and_write(headers);
        await_stalled_call();
        const int reports_before = reports;

        // Every call of the device's came back at once, and the device keeps waiting a moment.
        clock.advance(sink_answer_time - 1ms);
        EXPECT_EQ(waveOutGetPosition(device), 0);
        EXPECT_EQ(returned(), std::vector<const WAVEHDR*>{});
        EXPECT_EQ(reports, reports_before);

        clock.advance(1ms);
        EXPECT_EQ(waveOutGetPosition(device), 0);
        EXPECT_EQ(reports, reports_before + 1);
        clock.advance(100ms);
        EXPECT_EQ(waveOutGetPosition(device), 800);
        EXPECT_EQ(returned(), std::vector<const WAVEHDR*>{&headers[0]});
        clock.advance(100ms);
        EXPECT_EQ(waveOutGetPosition(device), 1'600);
        EXPECT_EQ(returned(), std::vector<const WAVEHDR*>{&headers[1]});
        EXPECT_TRUE(waveOutClose(device));

        // The stuck call returns on its own, and its stream is closed then.
        capture.stall(Stall::Nothing);
        ASSERT_TRUE(test::eventually([&] { return !guarded.is_stuck(); }));
    }
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(std::ranges::none_of(capture.playbacks(), &test::Playback::is_open));
}

TEST_F(GuardedSinkTest, WhileACallIsStuckNewDevicesAreSilentAndOnceItReturnsTheyPlayAgain)
{
    capture.stall(Stall::Opening);
    WAVEHDR stuck[] = {{Bytes(800)}};
    const HWAVEOUT first = open_and_write(stuck);
    await_stalled_call();
    clock.advance(sink_answer_time);
    ASSERT_EQ(waveOutGetPosition(first), 0);
    clock.advance(100ms);
    EXPECT_EQ(returned(), std::vector<const WAVEHDR*>{&stuck[0]});
    EXPECT_TRUE(waveOutClose(first));

    // The sink is not asked again: a second opening would only stall beside the first.
    WAVEHDR silent[] = {{Bytes(800)}};
    const HWAVEOUT second = open_and_write(silent);
    clock.advance(100ms);
    EXPECT_EQ(returned(), std::vector<const WAVEHDR*>{&silent[0]});
    EXPECT_TRUE(waveOutClose(second));
    EXPECT_EQ(capture.stalled_calls(), 1);
    EXPECT_EQ(reports, 1);

    capture.stall(Stall::Nothing);
    ASSERT_TRUE(test::eventually([&] { return !guarded.is_stuck(); }));
    WAVEHDR heard[] = {{Bytes(800, 0x33)}};
    const HWAVEOUT third = open_and_write(heard);
    ASSERT_TRUE(advance_until([&] { return returned().size() == 1; }));
    EXPECT_TRUE(waveOutClose(third));
    EXPECT_EQ(capture.playbacks().back().heard, Bytes(800, 0x33));
    EXPECT_EQ(reports, 1);
}

TEST_F(GuardedSinkTest, ADeviceThatAnswersHearsEveryFrameOnceAndNothingOfWhatAResetDropped)
{
    WAVEHDR headers[] = {{Bytes(800, 0x11)}, {Bytes(8'000, 0x22)}};
    const HWAVEOUT device = open_and_write(headers);
    ASSERT_TRUE(advance_until([&] { return waveOutGetPosition(device) > 1'000; }));

    // The position is what has been heard, as the sink was last asked: at most a few of the
    // clock's steps behind, and never ahead.
    const std::int64_t frames_heard = capture.playbacks().at(0).frames();
    const std::int64_t position = waveOutGetPosition(device).value();
    EXPECT_LE(position, frames_heard);
    EXPECT_GT(position, frames_heard - 400);
    waveOutReset(device);

    WAVEHDR after_reset{Bytes(800, 0x33)};
    ASSERT_TRUE(waveOutPrepareHeader(device, after_reset));
    ASSERT_TRUE(waveOutWrite(device, after_reset));
    ASSERT_TRUE(advance_until([&] { return std::ranges::count(returned(), &after_reset) == 1; }));
    EXPECT_TRUE(waveOutClose(device));

    // What was dropped is the rest of the long buffer: far more than it could hold in the time.
    const Bytes heard = capture.playbacks().at(0).heard;
    const auto dropped_at = std::ranges::find(heard, 0x33) - heard.begin();
    EXPECT_TRUE(std::all_of(heard.begin(), heard.begin() + 800, [](auto b) { return b == 0x11; }));
    EXPECT_TRUE(std::all_of(heard.begin() + 800, heard.begin() + dropped_at,
                            [](auto b) { return b == 0x22; }));
    EXPECT_LT(dropped_at, 800 + 4'000);
    EXPECT_EQ(heard.size(), dropped_at + 800);
    EXPECT_EQ(reports, 0);
}

} // namespace
} // namespace platform

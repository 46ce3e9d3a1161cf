#pragma once

#include "platform/clock.h"
#include "platform/wave/wave_sink.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace test {

// What was heard between one opening of the wave-out device and its close.
struct Playback {
    platform::WaveFormat format;
    std::vector<std::uint8_t> heard;
    bool is_open = true;

    std::int64_t frames() const { return std::ssize(heard) / format.frame_size(); }
    double seconds() const { return static_cast<double>(frames()) / format.sample_rate; }
};

// The device's loudspeaker for as long as it lives; make it after the clock and before the player.
// It plays only as a platform::ManualClock is advanced, and lets the player's thread keep up, so
// that advancing by 4 s plays exactly 4 s. It goes only when every call into it has returned and
// every stream of its own is closed.
class CaptureSink final : public platform::WaveSink {
public:
    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    // While refusing, the device cannot be opened.
    void set_refusing(bool refusing);

    // While it stalls, its openings or its streams' writes wait until it no longer does, as those
    // of a device behind a pipe that nobody reads.
    enum class Stall { Nothing, Opening, Writing };
    void stall(Stall calls);
    int stalled_calls() const;

    // Oldest first, once the player has done all that it was asked to do.
    std::vector<Playback> playbacks() const;

    std::unique_ptr<platform::WaveStream> open(const platform::WaveFormat& format) override;

private:
    class Stream;

    struct Channel {
        Playback playback;
        std::deque<std::uint8_t> waiting;
        std::chrono::milliseconds age{};
    };

    void catch_up();
    void play_for(std::chrono::milliseconds time);
    void wait_while_stalling(std::unique_lock<std::mutex>& lock, Stall calls);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Channel> channels_;
    bool refusing_ = false;
    Stall stall_ = Stall::Nothing;
    int stalled_calls_ = 0;
    int open_streams_ = 0;

    std::chrono::milliseconds played_until_ = platform::uptime();
    platform::ClockObserver observer_;
};

} // namespace test

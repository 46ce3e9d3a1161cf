#pragma once

// Keeps the wave-out device from waiting on a sink that can block, as a device behind a pipe or a
// sound server does when nobody reads it. Each of that sink's streams is opened, fed, asked and
// closed on a thread of its own, with no lock held, and the stream that the device is given
// answers at once.

#include "platform/wave/wave_sink.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// A call into a sink that has not returned after this long has met a device that does not answer.
inline constexpr std::chrono::milliseconds sink_answer_time{500};

class GuardedSink final : public WaveSink {
public:
    // `sink` must outlive every call into it, even one that is given up. `on_no_answer` is called
    // each time that a stream is given up, from the thread that asked it.
    GuardedSink(WaveSink& sink, std::function<void()> on_no_answer);

    // The guarded sink's stream, or silence by the clock where it refuses. A stream whose call
    // does not return within sink_answer_time is given up: what it held and whatever follows plays
    // silently at the true speed, and the call is left to return on its own, when the stream is
    // closed. Until it has, every stream opened plays silently from the start, since the device is
    // still stuck.
    std::unique_ptr<WaveStream> open(const WaveFormat& format) override;

    // Whether a call that was given up has yet to return.
    bool is_stuck() const { return *unanswered_ > 0; }

private:
    class Stream;
    struct Channel;

    static void serve(const std::shared_ptr<Channel>& channel, WaveSink& sink);

    WaveSink& sink_;
    std::function<void()> on_no_answer_;

    // The streams given up whose call has not returned yet. Their threads may outlive this sink.
    std::shared_ptr<std::atomic<int>> unanswered_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace platform

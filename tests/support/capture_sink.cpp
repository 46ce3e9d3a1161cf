/*
 * Stands in for the wave-out device and records what is played. open() adds a channel and hands
 * out a Stream on it; the stream's writes queue bytes, and each advance of the clock moves the due
 * share from the queue to what was heard. The sink's one mutex guards the channels, flags and
 * counts, and one condition variable announces changes to stalling and to open streams. The mutex
 * is never held while waiting for message threads, since those may be calling into a stream.
 */
#include "tests/support/capture_sink.h"

#include "platform/windowing/messages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace test {

namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

// Shorter than one of the player's buffers, so that it never runs out of them.
constexpr milliseconds longest_step{100};

} // namespace

class CaptureSink::Stream final : public platform::WaveStream {
public:
    // Made under the sink's lock.
    Stream(CaptureSink& sink, Channel& channel)
        : sink_(sink)
        , mutex_(sink.mutex_)
        , channel_(channel)
        , frame_size_(channel.playback.format.frame_size())
    {
        ++sink_.open_streams_;
    }

    ~Stream() override
    {
        const std::scoped_lock lock(mutex_);
        channel_.playback.is_open = false;
        --sink_.open_streams_;
        // Notified under the lock, so the sink's destructor, which waits for the last stream,
        // cannot go on before this call is done.
        sink_.changed_.notify_all();
    }

    std::int64_t write(std::span<const std::uint8_t> frames) override
    {
        std::unique_lock lock(mutex_);
        sink_.wait_while_stalling(lock, Stall::Writing);
        channel_.waiting.insert(channel_.waiting.end(), frames.begin(), frames.end());
        // Takes all that it is given, however much is waiting, and answers in frames: 1764 bytes
        // at 4 bytes a frame make 441.
        return std::ssize(frames) / frame_size_;
    }

    std::int64_t delay() override
    {
        const std::scoped_lock lock(mutex_);
        return std::ssize(channel_.waiting) / frame_size_;
    }

    void drop() override
    {
        const std::scoped_lock lock(mutex_);
        channel_.waiting.clear();
    }

private:
    CaptureSink& sink_;
    std::mutex& mutex_;
    Channel& channel_;
    int frame_size_;
};

CaptureSink::CaptureSink()
    : observer_([this] { catch_up(); })
{
    platform::set_wave_sink(this);
}

CaptureSink::~CaptureSink()
{
    platform::set_wave_sink(nullptr);

    // A stream that has been given up is closed by a thread of its own once its call returns. A
    // device that a test has left open would hold its stream for ever.
    std::unique_lock lock(mutex_);
    // Ending the stall releases the calls that still wait; otherwise their count could not fall to
    // zero.
    stall_ = Stall::Nothing;
    changed_.notify_all();
    if (!changed_.wait_for(lock, 1min, [&] { return stalled_calls_ == 0 && open_streams_ == 0; })) {
        std::fputs("A stream of the capture sink is still open\n", stderr);
        std::abort();
    }
}

void CaptureSink::set_refusing(bool refusing)
{
    const std::scoped_lock lock(mutex_);
    refusing_ = refusing;
}

void CaptureSink::stall(Stall calls)
{
    const std::scoped_lock lock(mutex_);
    stall_ = calls;
    changed_.notify_all();
}

int CaptureSink::stalled_calls() const
{
    const std::scoped_lock lock(mutex_);
    return stalled_calls_;
}

void CaptureSink::wait_while_stalling(std::unique_lock<std::mutex>& lock, Stall calls)
{
    if (stall_ != calls)
        return;
    ++stalled_calls_;
    // The wait gives up the mutex, so other calls go on meanwhile. A change to another kind of
    // stall also releases these calls.
    changed_.wait(lock, [&] { return stall_ != calls; });
    --stalled_calls_;
    changed_.notify_all();
}

std::vector<Playback> CaptureSink::playbacks() const
{
    // Comes before the lock, because the threads waited for may need the mutex to finish their
    // writes.
    platform::wait_for_message_threads();

    const std::scoped_lock lock(mutex_);
    std::vector<Playback> playbacks;
    for (const Channel& channel : channels_)
        playbacks.push_back(channel.playback);
    return playbacks;
}

std::unique_ptr<platform::WaveStream> CaptureSink::open(const platform::WaveFormat& format)
{
    std::unique_lock lock(mutex_);
    wait_while_stalling(lock, Stall::Opening);
    // Looked at after the stall, so a refusal set while an opening waits still applies to it.
    if (refusing_)
        return nullptr;
    // Streams keep a reference to their channel. A deque leaves it valid when more are added at
    // the end, and closed channels stay in the list for playbacks().
    Channel& channel = channels_.emplace_back();
    channel.playback.format = format;
    return std::make_unique<Stream>(*this, channel);
}

void CaptureSink::catch_up()
{
    // A request to play that was made before the advance gets all of the time.
    platform::wait_for_message_threads();

    while (played_until_ < platform::uptime()) {
        // An advance of 250 ms is played as 100, 100 and 50 ms, and the player can refill its
        // buffers after each.
        const milliseconds step = std::min(platform::uptime() - played_until_, longest_step);
        played_until_ += step;
        play_for(step);
        platform::service_wave_devices();
        platform::wait_for_message_threads();
    }
}

void CaptureSink::play_for(milliseconds time)
{
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) {
        const platform::WaveFormat& format = channel.playback.format;
        const auto frames_at = [&](milliseconds age) {
            return age.count() * format.sample_rate / 1000;
        };
        // The difference of two running totals, so rounding never adds up: at 11025 Hz, steps of
        // 10 ms give 110, 110, 110 and 111 frames, which is the exact 441 for 40 ms.
        const std::int64_t frames = frames_at(channel.age + time) - frames_at(channel.age);
        channel.age += time;

        std::deque<std::uint8_t>& waiting = channel.waiting;
        // When too little is waiting, just that much is heard; no silence is put in for the gap.
        const auto end =
            waiting.begin() + std::min(frames * format.frame_size(), std::ssize(waiting));
        channel.playback.heard.insert(channel.playback.heard.end(), waiting.begin(), end);
        waiting.erase(waiting.begin(), end);
    }
}

} // namespace test

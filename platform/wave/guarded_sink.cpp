#include "platform/wave/guarded_sink.h"

#include "platform/clock.h"
#include "platform/wave/silent_stream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

using std::chrono::milliseconds;

// What the device may write ahead of the sink's stream: a few times the interval at which it
// feeds, so that the sink never runs dry while it waits.
constexpr milliseconds most_waiting{250};

// How often the sink's stream is asked how far it has played, which is as close as a mark can
// follow what was heard.
constexpr milliseconds asking_interval{10};

} // namespace

// What a stream and the thread that serves it share. The thread is the only one to call the
// sink's stream, and it never holds the lock while it does.
struct GuardedSink::Channel {
    enum class Way { Sink, Refused, GivenUp };

    Channel(const WaveFormat& format, std::shared_ptr<std::atomic<int>> unanswered)
        : format(format)
        , most_waiting_bytes(std::int64_t{format.sample_rate} * most_waiting.count() / 1000 *
                             format.frame_size())
        , unanswered(std::move(unanswered))
    {
    }

    const WaveFormat format;
    const std::int64_t most_waiting_bytes;
    const std::shared_ptr<std::atomic<int>> unanswered;

    std::mutex mutex;
    std::condition_variable changed;
    Way way = Way::Sink;
    bool is_closed = false;

    // Written by the device, not yet taken by the sink's stream.
    std::deque<std::uint8_t> waiting;
    bool is_drop_requested = false;
    std::uint64_t drops = 0;

    // The sink's stream's delay when it was last asked.
    std::int64_t sink_delay = 0;

    // Since when the thread has been in a call into the sink; the opening is the first call.
    std::optional<milliseconds> call_started = uptime();
};

class GuardedSink::Stream final : public WaveStream {
public:
    Stream(GuardedSink& owner, std::shared_ptr<Channel> channel, const WaveFormat& format)
        : owner_(owner)
        , channel_(std::move(channel))
        , frame_size_(format.frame_size())
        , silence_(format)
    {
    }

    ~Stream() override
    {
        if (!channel_)
            return;
        const std::scoped_lock lock(channel_->mutex);
        channel_->is_closed = true;
        channel_->changed.notify_one();
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    std::int64_t write(std::span<const std::uint8_t> frames) override
    {
        const std::unique_lock lock = lock_channel();
        if (!is_answering())
            return silence_.write(frames);

        std::deque<std::uint8_t>& waiting = channel_->waiting;
        const std::int64_t room =
            std::max<std::int64_t>(channel_->most_waiting_bytes - std::ssize(waiting), 0);
        const std::int64_t taken = std::min(std::ssize(frames), room) / frame_size_;
        waiting.insert(waiting.end(), frames.begin(), frames.begin() + taken * frame_size_);
        channel_->changed.notify_one();
        return taken;
    }

    std::int64_t delay() override
    {
        const std::unique_lock lock = lock_channel();
        if (!is_answering())
            return silence_.delay();
        return std::ssize(channel_->waiting) / frame_size_ + channel_->sink_delay;
    }

    void drop() override
    {
        const std::unique_lock lock = lock_channel();
        if (!is_answering()) {
            silence_.drop();
            return;
        }
        channel_->waiting.clear();
        channel_->sink_delay = 0;
        channel_->is_drop_requested = true;
        ++channel_->drops;
        channel_->changed.notify_one();
    }

private:
    std::unique_lock<std::mutex> lock_channel() const
    {
        return channel_ ? std::unique_lock(channel_->mutex) : std::unique_lock<std::mutex>();
    }

    // Needs the lock. False once the stream plays silently.
    bool is_answering()
    {
        if (!channel_)
            return false;
        const auto& started = channel_->call_started;
        if (channel_->way == Channel::Way::Sink && started &&
            uptime() - *started >= sink_answer_time)
            give_up();
        if (channel_->way == Channel::Way::Sink)
            return true;
        fall_silent();
        return false;
    }

    void give_up()
    {
        channel_->way = Channel::Way::GivenUp;
        ++*channel_->unanswered;
        owner_.on_no_answer_();
    }

    // What the sink's stream held and what waited for it are heard in silence, so the device's
    // clock goes on from where it was.
    void fall_silent()
    {
        silence_.take(std::ssize(channel_->waiting) / frame_size_ + channel_->sink_delay);
        channel_->waiting.clear();
        channel_->sink_delay = 0;
    }

    GuardedSink& owner_;

    // Null for a stream that is silent from the start.
    const std::shared_ptr<Channel> channel_;
    const int frame_size_;
    SilentStream silence_;
};

GuardedSink::GuardedSink(WaveSink& sink, std::function<void()> on_no_answer)
    : sink_(sink)
    , on_no_answer_(std::move(on_no_answer))
{
}

std::unique_ptr<WaveStream> GuardedSink::open(const WaveFormat& format)
{
    if (is_stuck())
        return std::make_unique<Stream>(*this, nullptr, format);

    auto channel = std::make_shared<Channel>(format, unanswered_);
    try {
        // The thread holds the channel, which the stream lets go of whenever it likes.
        std::thread(&GuardedSink::serve, channel, std::ref(sink_)).detach();
    } catch (const std::system_error&) {
        channel.reset();
    }
    return std::make_unique<Stream>(*this, std::move(channel), format);
}

void GuardedSink::serve(const std::shared_ptr<Channel>& channel, WaveSink& sink)
{
    using Way = Channel::Way;

    std::unique_ptr<WaveStream> stream = sink.open(channel->format);
    std::unique_lock lock(channel->mutex);
    channel->call_started.reset();
    if (!stream && channel->way == Way::Sink)
        channel->way = Way::Refused;

    std::vector<std::uint8_t> part;
    while (channel->way == Way::Sink && !channel->is_closed) {
        const bool is_drop = std::exchange(channel->is_drop_requested, false);
        const std::uint64_t drops = channel->drops;
        part.assign(channel->waiting.begin(), channel->waiting.end());
        channel->call_started = uptime();
        lock.unlock();

        if (is_drop)
            stream->drop();
        const std::int64_t taken = part.empty() ? 0 : stream->write(part);
        const std::int64_t delay = stream->delay();

        lock.lock();
        channel->call_started.reset();
        if (channel->way != Way::Sink)
            break;
        // What was written before a drop is forgotten with it.
        if (channel->drops == drops) {
            std::deque<std::uint8_t>& waiting = channel->waiting;
            waiting.erase(waiting.begin(), waiting.begin() + taken * channel->format.frame_size());
            channel->sink_delay = delay;
        }

        // A sink that took less than it was given has no room; it is given some time before it is
        // tried again.
        const bool has_room = taken * channel->format.frame_size() == std::ssize(part);
        channel->changed.wait_for(lock, asking_interval, [&] {
            return channel->is_closed || channel->is_drop_requested ||
                   (has_room && !channel->waiting.empty());
        });
    }

    const bool was_given_up = channel->way == Way::GivenUp;
    lock.unlock();

    // Closing can block too, and nothing waits for it.
    stream.reset();
    if (was_given_up)
        --*channel->unanswered;
}

} // namespace platform

/*
 * Plays queued buffers through one stream and posts messages to the listener when the device
 * opens, closes or finishes a buffer. A write queues the buffer under its end position. Catching
 * up then offers unfed bytes to the stream, subtracts the stream's delay to find what has been
 * heard, and returns the buffers that end by then. The device's own thread repeats this between
 * calls, and one mutex guards the queue, stream, volume and counters.
 */
#include "platform/wave/wave_device.h"

#include "platform/windowing/messages.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Far shorter than what a stream holds, and long enough to cost next to nothing.
constexpr std::chrono::milliseconds service_interval{50};

void scale_sample(std::span<std::uint8_t> sample, std::int64_t gain)
{
    // With the sign bit flipped a signed sample counts up from its lowest value, as an 8-bit one
    // does.
    const std::int64_t silence = std::int64_t{1} << (8 * sample.size() - 1);
    const std::int64_t flip = sample.size() == 1 ? 0 : silence;

    std::int64_t value = 0;
    for (std::size_t i = 0; i < sample.size(); ++i)
        value |= std::int64_t{sample[i]} << (8 * i);
    // At gain 0x8000 the 16-bit sample -1000 (0xFC18) flips to 0x7C18, which lies 1000 below
    // silence. It is scaled to 500 below, 0x7E0C, and flips back to 0xFE0C, which is -500.
    value = (((value ^ flip) - silence) * gain / 0xFFFF + silence) ^ flip;
    for (std::size_t i = 0; i < sample.size(); ++i)
        sample[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void apply_volume(std::span<std::uint8_t> frames, const WaveFormat& format, std::uint32_t volume)
{
    const std::size_t size = format.sample_size();
    for (std::size_t i = 0; i < frames.size() / size; ++i) {
        // Mono sound and any channel after the second use the low half.
        const bool is_right = i % format.channels == 1;
        scale_sample(frames.subspan(i * size, size), is_right ? volume >> 16 : volume & 0xFFFF);
    }
}

} // namespace

// The thread is the last member, so all that it uses exists before it starts.
WaveDevice::WaveDevice(HWAVEOUT handle, const WaveFormat& format,
                       std::unique_ptr<WaveStream> stream, std::thread::id listener)
    : handle_(handle)
    , format_(format)
    , listener_(listener)
    , stream_(std::move(stream))
    , thread_(&WaveDevice::keep_serviced, this)
{
    post(MM_WOM_OPEN);
}

// The thread must be joined before the stream goes, since it may be in a call to it. Buffers still
// queued get no message.
WaveDevice::~WaveDevice()
{
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    closing_changed_.notify_one();
    thread_.join();
    stream_.reset();
    post(MM_WOM_CLOSE);
}

bool WaveDevice::write(WAVEHDR& header)
{
    // holds() locks the mutex itself, so it has to be called before the lock below.
    if (!header.is_prepared || holds(header) || header.data.size() % format_.frame_size() != 0)
        return false;

    const std::scoped_lock lock(mutex_);
    if (volume_ != full_volume)
        apply_volume(header.data, format_, volume_);
    // With 1000 frames fed and an empty queue, buffers of 400 and 200 frames end at 1400 and 1600.
    const std::int64_t start = buffers_.empty() ? frames_fed_ : buffers_.back().end;
    buffers_.push_back({&header, start + std::ssize(header.data) / format_.frame_size()});
    catch_up();
    return true;
}

void WaveDevice::reset()
{
    const std::scoped_lock lock(mutex_);
    catch_up();
    stream_->drop();
    // Dropped frames no longer count as fed: with 5000 fed and 4200 heard, the next buffer starts
    // at 4200.
    frames_fed_ = frames_heard_;
    for (const Buffer& buffer : std::exchange(buffers_, {}))
        post(MM_WOM_DONE, buffer.header);
}

void WaveDevice::set_volume(std::uint32_t volume)
{
    const std::scoped_lock lock(mutex_);
    volume_ = volume;
}

bool WaveDevice::holds(const WAVEHDR& header) const
{
    const std::scoped_lock lock(mutex_);
    return std::ranges::find(buffers_, &header, &Buffer::header) != buffers_.end();
}

bool WaveDevice::holds_buffers() const
{
    const std::scoped_lock lock(mutex_);
    return !buffers_.empty();
}

std::int64_t WaveDevice::service()
{
    const std::scoped_lock lock(mutex_);
    catch_up();
    return frames_heard_;
}

void WaveDevice::keep_serviced()
{
    std::unique_lock lock(mutex_);
    while (!closing_changed_.wait_for(lock, service_interval, [&] { return closing_; }))
        catch_up();
}

void WaveDevice::catch_up()
{
    feed_stream();

    // A sound card only estimates its delay, and the position must not run backwards.
    frames_heard_ = std::clamp(frames_fed_ - stream_->delay(), frames_heard_, frames_fed_);
    hand_back_heard_buffers();
}

void WaveDevice::feed_stream()
{
    for (const Buffer& buffer : buffers_) {
        if (frames_fed_ < buffer.end) {
            // If 1100 frames are fed and the buffer ends at 1400, its last 300 frames are offered.
            const std::int64_t bytes_left = (buffer.end - frames_fed_) * format_.frame_size();
            frames_fed_ += stream_->write(std::span(buffer.header->data).last(bytes_left));
        }
        // The stream is full, and feeding a later buffer now would break the order.
        if (frames_fed_ < buffer.end)
            return;
    }
}

void WaveDevice::hand_back_heard_buffers()
{
    while (!buffers_.empty() && buffers_.front().end <= frames_heard_) {
        post(MM_WOM_DONE, buffers_.front().header);
        buffers_.pop_front();
    }
}

void WaveDevice::post(UINT message, const WAVEHDR* header) const
{
    PostThreadMessageW(listener_, message, static_cast<WPARAM>(handle_), to_param(header));
}

} // namespace platform

#include "audio/player_pcm_impl.h"

#include <algorithm>
#include <utility>

namespace audio {

namespace {

constexpr UINT request_message = WM_USER;
constexpr int frames_per_pull = 16'384;
constexpr int buffer_milliseconds = 200;

platform::WaveFormat format_of(const PCMData& pcm)
{
    return {pcm.channels, pcm.bits_per_sample, pcm.sample_rate};
}

} // namespace

PlayerPCMImpl::PlayerPCMImpl(Consumer<PCMData>& owner)
    : owner_(owner)
{
    if (start())
        queue_ready_.wait();
}

PlayerPCMImpl::~PlayerPCMImpl()
{
    request_stop();
    wake_thread();
    join();
}

bool PlayerPCMImpl::play()
{
    const liba::ScopedLock lock(owner_.mutex());
    play_requested_ = wake_thread();
    return play_requested_;
}

void PlayerPCMImpl::stop()
{
    const liba::ScopedLock lock(owner_.mutex());
    play_requested_ = false;
    stop_pending_ = true;
    wake_thread();
}

bool PlayerPCMImpl::is_stopped() const
{
    const liba::ScopedLock lock(owner_.mutex());
    return !play_requested_;
}

int PlayerPCMImpl::queued_frames() const
{
    const liba::ScopedLock lock(owner_.mutex());
    const auto heard = device_ && !stop_pending_ ? waveOutGetPosition(*device_) : std::nullopt;
    return heard ? static_cast<int>(std::max<std::int64_t>(frames_pulled_ - *heard, 0)) : 0;
}

bool PlayerPCMImpl::wake_thread()
{
    return PostThreadMessageW(id(), request_message);
}

void PlayerPCMImpl::run()
{
    set_priority(1);

    // A thread has no message queue until it first looks into it.
    MSG message;
    PeekMessageW(message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    queue_ready_.set();

    while (!stop_requested() && GetMessageW(message))
        on_message(message);

    const liba::ScopedLock lock(owner_.mutex());
    abandon_playback();
}

void PlayerPCMImpl::on_message(const MSG& message)
{
    const liba::ScopedLock lock(owner_.mutex());

    // A stop goes before whatever the device has reported meanwhile: the provider may already be
    // another one, whose sound must not follow the old buffers.
    if (std::exchange(stop_pending_, false))
        abandon_playback();

    if (message.message == request_message) {
        on_request();
        return;
    }
    if (HWAVEOUT{message.wParam} != device_)
        return;

    if (message.message == MM_WOM_OPEN)
        on_open();
    else if (message.message == MM_WOM_DONE)
        on_done(platform::from_param<const WAVEHDR*>(message.lParam));
    else if (message.message == MM_WOM_CLOSE)
        reset();
}

void PlayerPCMImpl::on_request()
{
    if (!play_requested_ || state_ != State::Idle)
        return;

    if (pull_if_needed()) {
        format_ = format_of(pending_);
        state_ = State::Playing;
        open_device();
    } else {
        play_requested_ = false;
    }
}

void PlayerPCMImpl::on_open()
{
    set_volume(volume_);
    keep_device_busy();
}

void PlayerPCMImpl::on_done(const WAVEHDR* header)
{
    for (Buffer& buffer : buffers_) {
        if (&buffer.header == header) {
            buffer.is_queued = false;
            waveOutUnprepareHeader(*device_, buffer.header);
        }
    }
    keep_device_busy();
}

// When the device is refused, the player stays in the playing state until it is stopped.
void PlayerPCMImpl::open_device()
{
    device_ = waveOutOpen(format_, id());
    frames_pulled_ = pending_.frame_count();
}

void PlayerPCMImpl::abandon_playback()
{
    if (device_) {
        waveOutReset(*device_);
        for (Buffer& buffer : buffers_) {
            if (std::exchange(buffer.is_queued, false))
                waveOutUnprepareHeader(*device_, buffer.header);
        }
        waveOutClose(*device_);
    }
    pending_ = {};
    reset();
}

// The request that follows decides whether playback is over: there may be data of another format,
// or the provider may have been moved back while the device was draining.
void PlayerPCMImpl::reset()
{
    state_ = State::Idle;
    device_.reset();
    format_ = {};
    frames_pulled_ = 0;
    if (play_requested_)
        wake_thread();
}

void PlayerPCMImpl::set_volume(double volume)
{
    volume_ = std::clamp(volume, 0.0, 1.0);
    const auto level = static_cast<std::uint32_t>(volume_ * 0xFFFF);
    if (device_)
        waveOutSetVolume(*device_, level << 16 | level);
}

void PlayerPCMImpl::keep_device_busy()
{
    if (state_ == State::Playing && !fill_buffers())
        state_ = State::Draining;
    if (is_drained())
        waveOutClose(*device_);
}

// False when the data has run out or changed its format.
bool PlayerPCMImpl::fill_buffers()
{
    for (Buffer& buffer : buffers_) {
        if (buffer.is_queued)
            continue;
        const bool is_full = fill_buffer(buffer);
        if (!write_buffer(buffer) || !is_full)
            return false;
    }
    return true;
}

bool PlayerPCMImpl::fill_buffer(Buffer& buffer)
{
    std::vector<std::uint8_t>& bytes = buffer.header.data;
    int room = format_.sample_rate * buffer_milliseconds / 1000;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(room) * format_.frame_size());

    while (room > 0 && pull_if_needed() && format_of(pending_) == format_) {
        const PCMData part = pending_.take_front(room);
        bytes.insert(bytes.end(), part.data.bytes().begin(), part.data.bytes().end());
        room -= part.frame_count();
    }
    return room == 0;
}

bool PlayerPCMImpl::write_buffer(Buffer& buffer)
{
    buffer.is_queued =
        waveOutPrepareHeader(*device_, buffer.header) && waveOutWrite(*device_, buffer.header);
    return buffer.is_queued;
}

// False when nothing is pending and the provider has nothing either.
bool PlayerPCMImpl::pull_if_needed()
{
    if (pending_.frame_count() == 0) {
        pending_ = owner_.request(frames_per_pull);
        frames_pulled_ += pending_.frame_count();
    }
    return pending_.frame_count() > 0;
}

bool PlayerPCMImpl::is_drained() const
{
    return state_ != State::Playing && std::ranges::none_of(buffers_, &Buffer::is_queued);
}

} // namespace audio

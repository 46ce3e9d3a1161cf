#include "platform/wave/silent_stream.h"

#include "platform/clock.h"

#include <algorithm>

namespace platform {

SilentStream::SilentStream(const WaveFormat& format)
    : format_(format)
{
}

std::int64_t SilentStream::write(std::span<const std::uint8_t> frames)
{
    const std::int64_t count = std::ssize(frames) / format_.frame_size();
    take(count);
    return count;
}

void SilentStream::take(std::int64_t frames)
{
    // Time that has passed with nothing to play does not count towards these frames.
    if (delay() == 0) {
        start_ = uptime();
        frames_ = 0;
    }
    frames_ += frames;
}

std::int64_t SilentStream::delay()
{
    const std::int64_t elapsed_frames = (uptime() - start_).count() * format_.sample_rate / 1000;
    return std::max<std::int64_t>(frames_ - elapsed_frames, 0);
}

void SilentStream::drop()
{
    frames_ = 0;
}

} // namespace platform

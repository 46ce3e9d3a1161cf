#pragma once

#include "platform/wave/wave_sink.h"

#include <chrono>

namespace platform {

// Plays to nobody, at the true speed on the device's clock.
class SilentStream final : public WaveStream {
public:
    explicit SilentStream(const WaveFormat& format);

    std::int64_t write(std::span<const std::uint8_t> frames) override;

    // Takes so many frames as write() does, without their samples.
    void take(std::int64_t frames);

    std::int64_t delay() override;
    void drop() override;

private:
    WaveFormat format_;

    // The stretch that has been playing without a gap.
    std::chrono::milliseconds start_{};
    std::int64_t frames_ = 0;
};

} // namespace platform

#pragma once

#include "platform/wave/wave_sink.h"

#include <atomic>
#include <memory>

namespace desktop {

// Plays through ALSA's default device. Where there is none, or when it goes away, playback runs on
// silently at the true speed, and one line on standard error says so. Its calls can block for as
// long as the device likes, so the wave-out device is given it behind a platform::GuardedSink.
class AlsaSink final : public platform::WaveSink {
public:
    AlsaSink();

    std::unique_ptr<platform::WaveStream> open(const platform::WaveFormat& format) override;

    // For a device that has been given up. One line, however often it happens.
    void report_no_answer();

private:
    class Stream;

    // A stream may outlive the sink: one whose device does not answer is closed when its call
    // returns, at any time.
    struct Reports {
        std::atomic<bool> has_reported_silence = false;
        std::atomic<bool> has_reported_no_answer = false;
    };

    std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
};

} // namespace desktop

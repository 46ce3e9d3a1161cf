#pragma once

#include "platform/wave/wave_sink.h"

#include <atomic>

namespace desktop {

// Plays through ALSA's default device. Where there is none, or when it goes away, playback runs on
// silently at the true speed, and one line on standard error says so.
class AlsaSink final : public platform::WaveSink {
public:
    AlsaSink();

    std::unique_ptr<platform::WaveStream> open(const platform::WaveFormat& format) override;

private:
    class Stream;

    void report_silence(int error);

    std::atomic<bool> silence_reported_ = false;
};

} // namespace desktop

#pragma once

// Where the wave-out device's sound goes: a sound card, nowhere, or a test.

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// Interleaved little-endian PCM. Samples of 8 bits are unsigned, wider ones signed.
struct WaveFormat {
    int channels = 0;
    int bits_per_sample = 0;
    int sample_rate = 0;

    constexpr int sample_size() const { return (bits_per_sample + 7) / 8; }
    constexpr int frame_size() const { return channels * sample_size(); }

    friend constexpr bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// One open device's way to the listener. Calls come from any thread, one at a time, and none of
// them may wait for sound to play. The device calls it under locks that its callers share, so a
// stream that can block at all, as a sound card's can, is given behind a GuardedSink.
class WaveStream {
public:
    virtual ~WaveStream() = default;

    // Takes as many frames as there is room for, and returns their number.
    virtual std::int64_t write(std::span<const std::uint8_t> frames) = 0;

    // The frames that have been taken but not yet heard.
    virtual std::int64_t delay() = 0;

    // Falls silent and forgets those frames.
    virtual void drop() = 0;
};

class WaveSink {
public:
    virtual ~WaveSink() = default;

    // Null refuses the device.
    virtual std::unique_ptr<WaveStream> open(const WaveFormat& format) = 0;
};

// The sink of the devices that are opened from now on; it must outlive them. Without one they play
// silently by the clock.
void set_wave_sink(WaveSink* sink);

// Feeds the streams and hands back the buffers that have been heard. Open devices do this by
// themselves many times a second; a sink that makes time pass faster calls it to keep them in step.
void service_wave_devices();

} // namespace platform

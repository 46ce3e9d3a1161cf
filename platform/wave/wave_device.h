#pragma once

#include "platform/wave/wave_out.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {

// One opening of the wave-out device: it feeds the written buffers to a stream and hands each back
// when its last frame has been heard.
class WaveDevice {
public:
    WaveDevice(HWAVEOUT handle, const WaveFormat& format, std::unique_ptr<WaveStream> stream,
               std::thread::id listener);
    ~WaveDevice();
    WaveDevice(const WaveDevice&) = delete;
    WaveDevice& operator=(const WaveDevice&) = delete;

    bool write(WAVEHDR& header);
    void reset();
    void set_volume(std::uint32_t volume);

    bool holds(const WAVEHDR& header) const;
    bool holds_buffers() const;

    // Catches up with the stream, and returns the frames heard so far.
    std::int64_t service();

private:
    struct Buffer {
        WAVEHDR* header;
        std::int64_t end; // in frames since the opening
    };

    void keep_serviced();

    // These three need the lock.
    void catch_up();
    void feed_stream();
    void hand_back_heard_buffers();

    void post(UINT message, const WAVEHDR* header = nullptr) const;

    const HWAVEOUT handle_;
    const WaveFormat format_;
    const std::thread::id listener_;

    mutable std::mutex mutex_;
    std::unique_ptr<WaveStream> stream_;
    std::deque<Buffer> buffers_;
    std::int64_t frames_fed_ = 0;
    std::int64_t frames_heard_ = 0;
    std::uint32_t volume_ = full_volume;

    bool closing_ = false;
    std::condition_variable closing_changed_;
    std::thread thread_;
};

} // namespace platform

#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "base/event.h"
#include "base/thread.h"
#include "platform/wave/wave_out.h"
#include "platform/windowing/messages.h"

#include <array>
#include <optional>

namespace audio {

// The player's thread. It keeps six buffers of 200 ms queued at the wave-out device and refills
// each one as it comes back. The owner's lock guards all of its state.
class PlayerPCMImpl final : private liba::Thread {
public:
    explicit PlayerPCMImpl(Consumer<PCMData>& owner);
    ~PlayerPCMImpl() override;

    bool play();
    void stop();
    bool is_stopped() const;
    int queued_frames() const;

private:
    enum class State { Idle, Playing, Draining };

    struct Buffer {
        WAVEHDR header;
        bool is_queued = false;
    };

    bool wake_thread();

    void run() override;
    void on_message(const MSG& message);
    void on_request();
    void on_open();
    void on_done(const WAVEHDR* header);

    void open_device();
    void abandon_playback();
    void reset();
    void set_volume(double volume);

    void keep_device_busy();
    bool fill_buffers();
    bool fill_buffer(Buffer& buffer);
    bool write_buffer(Buffer& buffer);
    bool pull_if_needed();
    bool is_drained() const;

    Consumer<PCMData>& owner_;
    liba::Event queue_ready_;

    // From a play until the next stop, or until all that the provider had has been heard.
    bool play_requested_ = false;
    bool stop_pending_ = false;

    State state_ = State::Idle;
    std::optional<HWAVEOUT> device_;
    platform::WaveFormat format_;
    double volume_ = 1.0;
    std::array<Buffer, 6> buffers_;

    // Pulled, but not yet copied into a buffer.
    PCMData pending_;
    std::int64_t frames_pulled_ = 0;
};

} // namespace audio

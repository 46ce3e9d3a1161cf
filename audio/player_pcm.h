#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"

#include <memory>

namespace audio {

class PlayerPCMImpl;

// Plays what its provider delivers, pulling it on a thread of its own. Stop the player and
// disconnect the provider before the provider is destroyed.
class PlayerPCM final : public Consumer<PCMData> {
public:
    PlayerPCM();
    ~PlayerPCM() override;

    bool play();

    // The player counts as stopped at once.
    void stop();

    // True before the first play, after a stop, and when all that the provider had has been heard.
    bool is_stopped() const;

    // The frames that have been pulled but not yet heard. The player pulls under its lock, so while
    // that is held this number and the provider's position belong together.
    int queued_frames() const;

    // A push into the player is fatal.
    void on_data(const PCMData& data) override;

private:
    std::unique_ptr<PlayerPCMImpl> impl_;
};

} // namespace audio

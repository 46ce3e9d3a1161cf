/*
 * Hands playback to an implementation object, whose thread pulls data through this one and shares
 * its mutex.
 */
#include "audio/player_pcm.h"

#include "audio/player_pcm_impl.h"
#include "base/fatal_error.h"

namespace audio {

PlayerPCM::PlayerPCM()
    : impl_(std::make_unique<PlayerPCMImpl>(*this))
{
}

// Defined here because deleting the implementation needs its complete type.
PlayerPCM::~PlayerPCM() = default;

bool PlayerPCM::play()
{
    return impl_->play();
}

void PlayerPCM::stop()
{
    impl_->stop();
}

bool PlayerPCM::is_stopped() const
{
    return impl_->is_stopped();
}

int PlayerPCM::queued_frames() const
{
    return impl_->queued_frames();
}

void PlayerPCM::on_data(const PCMData& /*data*/)
{
    os::fatal_error(u"PlayerPCM::on_data", u"on_data unexpected - player is active object");
}

} // namespace audio

#include "app/playback.h"

Playback::~Playback()
{
    stop();
}

bool Playback::play(const audio::ChosenFile& file, int position)
{
    stop();
    chain_ = audio::create_play_chain(file);
    if (!chain_)
        return false;

    if (position > 0)
        chain_->file_reader().seek(position);
    audio::connect(chain_->pcm_provider(), &player_);
    if (!player_.play())
        stop();
    return is_open();
}

void Playback::seek(int position)
{
    // A stop drops what the player and the device hold, and the seek what the decoder still holds,
    // so nothing read from the old place sounds after it.
    player_.stop();
    chain_->file_reader().seek(position);
    if (!player_.play())
        stop();
}

void Playback::stop()
{
    player_.stop();
    if (chain_)
        audio::connect(chain_->pcm_provider(), nullptr);
    chain_.reset();
}

int Playback::audible_position() const
{
    // Under the player's lock no pull can come between counting the frames and asking the chain.
    const liba::ScopedLock lock(player_.mutex());
    return chain_ ? chain_->audible_position(player_.queued_frames()) : 0;
}

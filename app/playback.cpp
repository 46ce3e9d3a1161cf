#include "app/playback.h"

#include <utility>

Playback::~Playback()
{
    stop();
}

bool Playback::play(std::u16string_view path, int position)
{
    stop();
    path_ = path;
    chain_ = audio::create_play_chain(path);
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
    // A stop drops what the player and the device hold, and a chain of its own drops what a decoder
    // has made of the old place. When the file no longer opens, the old chain goes on.
    player_.stop();
    if (auto chain = audio::create_play_chain(path_)) {
        audio::connect(chain_->pcm_provider(), nullptr);
        chain_ = std::move(chain);
        audio::connect(chain_->pcm_provider(), &player_);
    }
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

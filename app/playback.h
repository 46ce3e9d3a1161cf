#pragma once

#include "audio/play_chain.h"
#include "audio/player_pcm.h"

#include <memory>

// The player, and the file that it plays. Positions are in the units of that file's reader.
class Playback {
public:
    ~Playback();

    // Takes the place of whatever was playing. False, and nothing plays, when it cannot start, or
    // when the file at the name is no longer the one that was chosen.
    bool play(const audio::ChosenFile& file, int position);
    void stop();

    // From play() until stop(), even when the file has run out meanwhile.
    bool is_open() const { return chain_ != nullptr; }
    bool has_run_out() const { return player_.is_stopped(); }

    // What the listener hears now, which is well behind what has been read. 0 with nothing open.
    int audible_position() const;

    // These two are for an open file. A seek is heard at once: nothing that was read from the old
    // place sounds any more.
    int length() const { return chain_->file_reader().length(); }
    void seek(int position);

private:
    std::unique_ptr<audio::PlayChain> chain_;
    audio::PlayerPCM player_;
};

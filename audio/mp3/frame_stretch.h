#pragma once

// What a file of MPEG audio holds besides its frames, and so where in it the frames may lie:
// behind an ID3v2 tag and in front of an ID3v1 tag, or in the data of a WAV file that says it
// holds MPEG audio.

#include "base/file.h"

#include <optional>

namespace audio {

// Offsets in the file.
struct FrameStretch {
    int begin = 0;
    int end = 0;
};

// None when the file begins as an Ogg or Musepack stream, or as a WAV file of another format.
// Leaves the file anywhere.
std::optional<FrameStretch> find_frame_stretch(os::File& file);

} // namespace audio

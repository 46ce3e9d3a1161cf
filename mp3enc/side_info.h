#pragma once

#include "mp3enc/bit_writer.h"
#include "mp3enc/frame.h"
#include "mp3enc/parameters.h"

namespace mp3enc {

// Of MPEG-1 stereo, with the header.
constexpr int max_side_info_bytes = 36;

// Writes the `side_info_bytes` with which a frame begins.
void write_header_and_side_info(const Parameters& stream, const Frame& frame, BitWriter& writer);

} // namespace mp3enc

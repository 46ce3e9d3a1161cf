#pragma once

// What travels through the pipeline. Copies share their bytes, which no stage ever changes. An
// empty buffer means that there is no data, whatever the other fields say.

#include "base/shared_buffer.h"

#include <cstdint>
#include <span>

namespace audio {

// Interleaved little-endian frames. 8-bit samples are unsigned with 128 as silence; wider ones are
// signed.
struct PCMData {
    liba::SharedBuffer data;
    int channels = 0;
    int bits_per_sample = 0;
    int sample_rate = 0;

    int bytes_per_sample() const { return (bits_per_sample + 7) / 8; }
    int bytes_per_frame() const { return channels * bytes_per_sample(); }
    int frame_count() const;

    // Splits off the first `frames` frames, or all when there are fewer. Nothing is copied.
    PCMData take_front(int frames);
};

// A payload of the 16-bit samples that every decoder delivers.
PCMData make_pcm(std::span<const std::int16_t> samples, int channels, int sample_rate);

// How the first payload after a seek takes up the sound. A decoder whose state runs on from one
// unit to the next starts afresh with it, decodes the lead-in, which is what lies just before the
// place, and drops what that gives: then it is as it would have been there, had it decoded all
// along.
struct AfterSeek {
    // Nothing decoded so far applies.
    bool follows_seek = false;

    // The payload begins with so many bytes from before the place.
    int lead_in_bytes = 0;
};

// From the file reader: a window that begins, behind the lead-in, with a frame of `frame_size`
// bytes. From the encoding stage: a piece of the stream, `frame_size` bytes long.
struct MP3Data {
    liba::SharedBuffer data;
    int frame_size = 0;
    AfterSeek after_seek = {};
};

// Whole blocks of Microsoft ADPCM.
struct ADPCMData {
    liba::SharedBuffer data;
    int channels = 0;
    int bits_per_sample = 0;
    int sample_rate = 0;
    int block_align = 0;
};

// Whole blocks of GSM 6.10 in the WAV49 layout.
struct GSMData {
    static constexpr int block_bytes = 65;
    static constexpr int block_frames = 320;
    static constexpr int sample_rate = 8000;

    liba::SharedBuffer data;
    AfterSeek after_seek = {};
};

} // namespace audio

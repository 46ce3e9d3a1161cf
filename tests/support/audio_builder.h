#pragma once

// Audio files of every format that the program reads.

#include "tests/support/sound.h"
#include "tests/support/temporary_storage.h"

#include <array>
#include <string>
#include <vector>

namespace test {

enum class AudioFormat { Pcm, Adpcm, Gsm, Vorbis, Musepack, Mp3 };

inline constexpr std::array audio_formats = {AudioFormat::Pcm,      AudioFormat::Adpcm,
                                             AudioFormat::Gsm,      AudioFormat::Vorbis,
                                             AudioFormat::Musepack, AudioFormat::Mp3};

// Fit to be part of a test's or a file's name.
std::string name_of(AudioFormat format);

// Without the dot.
std::u16string extension_of(AudioFormat format);

// GSM takes only mono at 8000 Hz, and Musepack only 32,000 Hz and more. An MP3 file gets 64 kbit/s
// for each channel. Throws when the encoder refuses the sound or is not installed.
Bytes build_audio_file(AudioFormat format, const Sound& sound);

// A quiet sweep in a format that is usual for such files.
Sound sweep_for(AudioFormat format, double seconds);
Bytes build_sweep_file(AudioFormat format, double seconds);

// Ogg Vorbis streams one behind the other, each with a serial number of its own, as a chain is.
Bytes chained_vorbis(const std::vector<Sound>& links);

Bytes encode_mp3(const Sound& sound, int bitrate_kbps);

// Decodes without the audio engine. Throws unless the bytes are good frames from first to last.
Sound sound_of_mp3(const Bytes& file);

} // namespace test

#pragma once

#include "audio/file_reader.h"
#include "audio/payloads.h"
#include "audio/pipeline.h"

namespace audio {

// The base of the readers whose library both parses and decodes the file. They deliver 16-bit PCM,
// and their units are sample frames.
class DecodingReader : public Provider<PCMData>, public FileReader {
public:
    int bits_per_sample() const override { return 16; }
    int time_to_units(double seconds) const override;
    double units_to_time(int units) const override;
    int frames_to_units(int frames) const override { return frames; }
    bool push_units(int units) override;
};

} // namespace audio

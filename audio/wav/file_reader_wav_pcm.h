#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "audio/wav/file_reader_wav.h"

namespace audio {

// Reads a WAV file of PCM and delivers the samples in the file's own width. Its units are bytes of
// the data chunk.
class FileReaderWAVPCM final : public Provider<PCMData>, public FileReaderWAV {
public:
    explicit FileReaderWAVPCM(std::u16string_view path);

    PCMData read(int frames) override;

    int bits_per_sample() const override { return wav_info().bits_per_sample; }
    int time_to_units(double seconds) const override;
    double units_to_time(int units) const override;
    int frames_to_units(int frames) const override;
    int length() const override { return frames_to_units(wav_info().block_count); }
    int position() const override { return frames_to_units(block_index()); }

    // To the start of the frame that holds the byte.
    void seek(int units) override { seek_block(whole_frames_in(units)); }

    bool push_units(int units) override;

private:
    int whole_frames_in(int units) const;
};

} // namespace audio

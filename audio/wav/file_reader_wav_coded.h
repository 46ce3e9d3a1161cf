#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "audio/wav/file_reader_wav.h"

namespace audio {

// The base of the readers of WAV files that hold coded blocks, which they deliver as `Payload`.
// The blocks are their units; a last block that the file's sample count does not fill is left out.
template <typename Payload>
class FileReaderWAVCoded : public Provider<Payload>, public FileReaderWAV {
public:
    int bits_per_sample() const override { return 16; }
    int time_to_units(double seconds) const override;
    double units_to_time(int units) const override;
    int frames_to_units(int frames) const override;
    int frames_per_block() const override { return wav_info().samples_per_block; }
    int length() const override { return wav_info().block_count; }
    int position() const override { return block_index(); }

    // The decoder lets go of what it decoded at the old place.
    void seek(int units) override
    {
        this->seek_by([&] { seek_block(units); });
    }

protected:
    using FileReaderWAV::FileReaderWAV;
};

// Made once, in the reader's source, for the two coded formats.
extern template class FileReaderWAVCoded<ADPCMData>;
extern template class FileReaderWAVCoded<GSMData>;

// Microsoft ADPCM, mono or stereo. Each block starts the decoder anew, so a seek needs no lead-in.
class FileReaderWAVADPCM final : public FileReaderWAVCoded<ADPCMData> {
public:
    explicit FileReaderWAVADPCM(std::u16string_view path);

    ADPCMData read(int blocks) override;
    bool push_units(int units) override;
};

// GSM 6.10, mono at 8000 Hz. The first read after a seek leads in with the blocks before the place.
class FileReaderWAVGSM final : public FileReaderWAVCoded<GSMData> {
public:
    explicit FileReaderWAVGSM(std::u16string_view path);

    GSMData read(int blocks) override;
    bool push_units(int units) override;
};

} // namespace audio

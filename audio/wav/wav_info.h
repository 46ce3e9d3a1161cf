#pragma once

#include "audio/wav/riff.h"
#include "base/file.h"

#include <cstdint>
#include <optional>

namespace audio {

// The header of a WAV file. Each derived class accepts one format, and only a header that can
// describe audio: a reader trusts every field of one that was accepted.
class WAVInfo {
public:
    virtual ~WAVInfo() = default;

    // Leaves the file at the first byte of the audio.
    bool read(os::File& file);

    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
    std::uint32_t average_bytes_per_second = 0;

    // A block is one sample frame of PCM, or one coded block.
    int block_align = 0;
    int samples_per_block = 1;

    // Where the blocks begin, and how many whole ones the file really holds.
    int data_offset = 0;
    int block_count = 0;

protected:
    // Called with the file behind the basic fields of the format chunk.
    virtual bool read_extension(os::File& file) = 0;

    // The bytes of the format chunk that follow its basic fields.
    std::uint32_t extension_size() const;

    // The start of a coded format's extension, and the "fact" chunk that such a file must have.
    bool read_samples_per_block(os::File& file);
    bool read_fact(os::File& file);

    WaveFormat format() const { return format_; }

private:
    bool read_header(os::File& file);
    bool find_data(os::File& file);

    WaveFormat format_{};
    RiffChunk last_chunk_;
    std::optional<std::uint32_t> fact_samples_;
};

class WAVInfoPCM final : public WAVInfo {
private:
    bool read_extension(os::File& file) override;

    // The extensible layout names its samples by a GUID, and says how many of their bits count.
    bool read_pcm_sub_format(os::File& file) const;
};

class WAVInfoADPCM final : public WAVInfo {
private:
    bool read_extension(os::File& file) override;
};

class WAVInfoGSM final : public WAVInfo {
private:
    bool read_extension(os::File& file) override;
};

} // namespace audio

#pragma once

#include "audio/decoding_reader.h"
#include "base/file.h"
#include "base/mutex.h"

#include <memory>
#include <string_view>

struct OggVorbis_File;

namespace audio {

// Reads and decodes an Ogg Vorbis file with Tremor. Of a chain of streams, the file holds those
// that share the first one's format.
class DecoderVorbis final : public DecodingReader {
public:
    explicit DecoderVorbis(std::u16string_view path);
    ~DecoderVorbis() override;

    // Often fewer frames than asked for. Any error, a hole in the data too, ends the stream.
    PCMData read(int frames) override;

    bool is_open() const override { return stream_ != nullptr; }
    int channels() const override { return channels_; }
    int sample_rate() const override { return sample_rate_; }
    int bitrate() const override { return bitrate_; }
    int length() const override { return length_; }
    int position() const override;
    void seek(int units) override;

private:
    const os::File& file() const override { return file_; }

    os::File file_;
    int channels_ = 0;
    int sample_rate_ = 0;
    int bitrate_ = 0;

    // The links of the chain that share the first one's format, and their frames.
    int links_ = 0;
    int length_ = 0;

    mutable liba::Mutex mutex_;
    std::unique_ptr<OggVorbis_File> stream_;
};

} // namespace audio

#pragma once

#include "audio/decoding_reader.h"
#include "audio/mpc_source.h"
#include "base/mutex.h"

#include <mpc/mpcdec.h>

#include <memory>
#include <string_view>

namespace audio {

// Reads and decodes a Musepack file with libmpcdec. The position counts what has been decoded, so
// it includes the frames that wait for the next read.
class DecoderMPC final : public DecodingReader {
public:
    explicit DecoderMPC(std::u16string_view path);

    // Out of one Musepack frame. An error ends the stream.
    PCMData read(int frames) override;

    bool is_open() const override { return demuxer_ != nullptr; }
    int channels() const override { return static_cast<int>(info_.channels); }
    int sample_rate() const override { return static_cast<int>(info_.sample_freq); }
    int bitrate() const override;
    int length() const override { return length_; }
    int position() const override;
    void seek(int units) override;

private:
    const os::File& file() const override { return source_.file(); }

    PCMData decode_frame();

    MPCSource source_;
    mpc_streaminfo info_{};
    int length_ = 0;

    mutable liba::Mutex mutex_;
    std::unique_ptr<mpc_demux, void (*)(mpc_demux*)> demuxer_;
    int position_ = 0;
    bool is_lost_ = false; // the last seek did not find its target
    PCMData pending_;
};

} // namespace audio

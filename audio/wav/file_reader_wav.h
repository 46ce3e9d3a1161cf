#pragma once

#include "audio/file_reader.h"
#include "audio/payloads.h"
#include "audio/wav/wav_info.h"
#include "base/file.h"
#include "base/mutex.h"
#include "base/shared_buffer.h"

#include <memory>
#include <string_view>

namespace audio {

// What the readers of WAV files share: the header, and a position that moves through the data chunk
// in whole blocks.
class FileReaderWAV : public FileReader {
public:
    bool is_open() const override { return is_open_; }
    int channels() const override { return info_->channels; }
    int sample_rate() const override { return info_->sample_rate; }
    int bitrate() const override;

protected:
    // `info` decides which format is accepted.
    FileReaderWAV(std::u16string_view path, std::unique_ptr<WAVInfo> info);

    const WAVInfo& wav_info() const { return *info_; }

    int block_index() const;
    void seek_block(int index);

    struct Blocks {
        liba::SharedBuffer bytes;
        AfterSeek after_seek;
    };

    // At most `count` whole blocks; empty at the end.
    liba::SharedBuffer read_blocks(int count) { return read_blocks(count, 0).bytes; }

    // The first read after a seek also puts up to `lead_in` blocks from before the place in front
    // of them, which do not count as read.
    Blocks read_blocks(int count, int lead_in);

private:
    const os::File& file() const override { return file_; }

    os::File file_;
    const std::unique_ptr<WAVInfo> info_;
    const bool is_open_;

    mutable liba::Mutex mutex_;
    int block_index_ = 0;
    bool follows_seek_ = false;
};

} // namespace audio

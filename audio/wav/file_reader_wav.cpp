#include "audio/wav/file_reader_wav.h"

#include "audio/units.h"

#include <algorithm>
#include <utility>

namespace audio {

FileReaderWAV::FileReaderWAV(std::u16string_view path, std::unique_ptr<WAVInfo> info)
    : file_(path, os::OpenMode::Read)
    , info_(std::move(info))
    , is_open_(info_->read(file_))
{
}

int FileReaderWAV::bitrate() const
{
    return saturate(info_->average_bytes_per_second * 8.0);
}

int FileReaderWAV::block_index() const
{
    const liba::ScopedLock lock(mutex_);
    return block_index_;
}

void FileReaderWAV::seek_block(int index)
{
    const liba::ScopedLock lock(mutex_);
    block_index_ = std::clamp(index, 0, info_->block_count);
}

liba::SharedBuffer FileReaderWAV::read_blocks(int count)
{
    const liba::ScopedLock lock(mutex_);
    count = std::min(count, info_->block_count - block_index_);
    if (count <= 0)
        return {};

    // The blocks lie within the file, so neither product overflows.
    const int block_align = info_->block_align;
    liba::SharedBuffer bytes(count * block_align);
    file_.set_position(info_->data_offset + block_index_ * block_align);
    const int blocks_read = file_.read(bytes.writable_data(), bytes.size()) / block_align;
    block_index_ += blocks_read;
    return {bytes, 0, blocks_read * block_align};
}

} // namespace audio

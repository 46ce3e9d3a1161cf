/*
 * Opens a WAV file through the header parser passed in and serves its data as whole blocks. A
 * mutex guards the block position and the mark that a seek leaves. The next successful read clears
 * that mark and may fetch lead-in from before the position.
 */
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
    follows_seek_ = true;
}

FileReaderWAV::Blocks FileReaderWAV::read_blocks(int count, int lead_in)
{
    const liba::ScopedLock lock(mutex_);
    count = std::min(count, info_->block_count - block_index_);
    if (count <= 0)
        return {};
    // After a seek to block 3, a lead-in of 8 shrinks to the 3 blocks that exist.
    lead_in = follows_seek_ ? std::min(lead_in, block_index_) : 0;

    // The blocks lie within the file, so neither product overflows.
    const int block_align = info_->block_align;
    liba::SharedBuffer bytes((lead_in + count) * block_align);
    file_.set_position(info_->data_offset + (block_index_ - lead_in) * block_align);
    // The division drops a partial block. A read that ends within the lead-in returns nothing and
    // leaves position and mark as they were.
    const int blocks_read = file_.read(bytes.writable_data(), bytes.size()) / block_align - lead_in;
    if (blocks_read <= 0)
        return {};

    block_index_ += blocks_read;
    const AfterSeek after_seek = {std::exchange(follows_seek_, false), lead_in * block_align};
    return {{bytes, 0, (lead_in + blocks_read) * block_align}, after_seek};
}

} // namespace audio

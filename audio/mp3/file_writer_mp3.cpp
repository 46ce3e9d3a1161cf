/*
 * Gathers MP3 data in memory and writes it to the file in large pieces. Data is taken until
 * close() or the first failure, after which is_ok_ stays false and on_data() ignores what comes.
 * The destructor closes too, which does nothing the second time.
 */
#include "audio/mp3/file_writer_mp3.h"

#include "base/file_system.h"

#include <utility>

namespace audio {

namespace {

constexpr std::size_t buffer_capacity = 120'000;

os::OpenMode open_mode_for(FileWriterMP3::Mode mode)
{
    switch (mode) {
    case FileWriterMP3::Mode::Append:
        return os::OpenMode::Append;
    case FileWriterMP3::Mode::Draft:
        return os::OpenMode::Draft;
    case FileWriterMP3::Mode::Replace:
        break;
    }
    return os::OpenMode::Write;
}

} // namespace

FileWriterMP3::FileWriterMP3(std::u16string path, Mode mode)
    : path_(std::move(path))
    , mode_(mode)
    , file_(std::make_unique<os::File>(path_, open_mode_for(mode)))
    , is_ok_(!file_->has_errors())
    , bytes_written_(file_->position())
{
    // A file that did not open may be another's, and is never touched again.
    if (!is_ok_)
        file_.reset();
    buffer_.reserve(buffer_capacity);
}

FileWriterMP3::~FileWriterMP3()
{
    close();
}

void FileWriterMP3::on_data(const MP3Data& mp3)
{
    const liba::ScopedLock lock(mutex());
    if (!file_ || !is_ok_)
        return;

    const auto bytes = mp3.data.bytes();
    // Counts bytes as they are accepted, so those still in buffer_ are included.
    bytes_written_ += mp3.data.size();
    // With 119,000 bytes waiting, 2,000 more would pass the capacity, so the buffer goes out
    // first. That keeps the order, also for a piece too large to be buffered.
    if (buffer_.size() + bytes.size() > buffer_capacity)
        write_buffer();
    if (bytes.size() > buffer_capacity)
        write(bytes);
    else
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void FileWriterMP3::close()
{
    const liba::ScopedLock lock(mutex());
    if (!file_)
        return;

    write_buffer();
    is_ok_ = is_ok_ && file_->flush();
    // The size is asked for after write_buffer() and while the file is still there; the deletion
    // comes after its release. An empty file opened for appending stays.
    const bool is_empty = file_->size() == 0;
    file_.reset();
    if (is_empty && mode_ == Mode::Replace)
        os::delete_file(path_);
    else if (is_empty && mode_ == Mode::Draft)
        os::delete_draft(path_);
}

bool FileWriterMP3::is_ok() const
{
    const liba::ScopedLock lock(mutex());
    return is_ok_;
}

int FileWriterMP3::bytes_written() const
{
    const liba::ScopedLock lock(mutex());
    return bytes_written_;
}

void FileWriterMP3::write(std::span<const std::uint8_t> bytes)
{
    const int size = static_cast<int>(bytes.size());
    // A short write counts as a failure, and after one nothing more is written.
    is_ok_ = is_ok_ && file_->write(bytes.data(), size) == size;
}

void FileWriterMP3::write_buffer()
{
    write(buffer_);
    buffer_.clear();
}

} // namespace audio

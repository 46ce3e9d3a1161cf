#include "audio/mp3/file_reader_mp3.h"

#include "audio/units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace audio {

namespace {

// The decoder needs eight bytes behind a frame. Only layer II of MPEG-2.5, which no standard
// defines, announces frames that leave no room for them in the window.
constexpr int max_frame_bytes = FileReaderMP3::window_size - 8;

// Two seconds of the shortest frames, which is more than the player reads ahead.
constexpr std::size_t frames_remembered = 256;

} // namespace

FileReaderMP3::FileReaderMP3(std::u16string_view path)
    : file_(path, os::OpenMode::Read)
    , length_(file_.size())
{
    is_open_ = !file_.has_errors() && (length_ == 0 || find_first_frame());

    // Back to the start of the file, unless the search had to move the buffer past something long.
    read_index_ = 0;
}

MP3Data FileReaderMP3::read(int)
{
    const liba::ScopedLock lock(mutex_);
    if (is_end())
        return {};

    auto header = find_sync();
    for (; header && !header->matches(first_); header = find_sync())
        ++read_index_;
    if (!header || header->frame_bytes > std::ssize(unread())) {
        read_index_ = valid_;
        return {};
    }

    liba::SharedBuffer window(window_size);
    window.fill(0);
    std::copy_n(unread().begin(), std::min(valid_ - read_index_, window_size),
                window.writable_data());
    read_index_ += header->frame_bytes;

    recent_frame_bytes_.push_front(header->frame_bytes);
    if (recent_frame_bytes_.size() > frames_remembered)
        recent_frame_bytes_.pop_back();
    return {window, header->frame_bytes, {std::exchange(follows_seek_, false), 0}};
}

int FileReaderMP3::time_to_units(double seconds) const
{
    return saturate(bitrate() / 8 * seconds);
}

double FileReaderMP3::units_to_time(int units) const
{
    return quotient_or_zero(units * 8.0, bitrate());
}

int FileReaderMP3::frames_to_units(int frames) const
{
    const liba::ScopedLock lock(mutex_);
    double bytes = 0;
    for (const int frame_bytes : recent_frame_bytes_) {
        const int covered = std::min(frames, first_.samples_per_frame);
        bytes += static_cast<double>(frame_bytes) * covered / first_.samples_per_frame;
        frames -= covered;
    }
    bytes += quotient_or_zero(bitrate() / 8.0 * frames, sample_rate());
    return saturate(std::round(bytes));
}

int FileReaderMP3::position() const
{
    const liba::ScopedLock lock(mutex_);
    return file_.position() - valid_ + read_index_;
}

void FileReaderMP3::seek(int units)
{
    seek_by([&] {
        const liba::ScopedLock lock(mutex_);
        file_.set_position(std::clamp(units, 0, length_));
        valid_ = 0;
        read_index_ = 0;
        follows_seek_ = true;
    });
}

bool FileReaderMP3::push_units(int units)
{
    const int start = position();
    while (position() - start < units) {
        const MP3Data frame = read(1);
        if (frame.data.empty())
            return false;
        push(frame);
    }
    return true;
}

// One header may be chance; it counts when the next follows where it says.
bool FileReaderMP3::find_first_frame()
{
    while (const auto candidate = find_sync()) {
        read_index_ = std::min(read_index_ + candidate->frame_bytes, valid_);
        const auto next = parse_mp3_frame_header(unread());
        if (next && next->matches(*candidate)) {
            first_ = *candidate;
            return true;
        }
    }
    return false;
}

// Moves to the next header, with a whole window in the buffer if the file has one. Without a header
// it moves to the end of the file.
std::optional<MP3FrameHeader> FileReaderMP3::find_sync()
{
    for (refill(); read_index_ < valid_; ++read_index_, refill()) {
        const auto header = parse_mp3_frame_header(unread());
        if (header && header->frame_bytes <= max_frame_bytes)
            return header;
    }
    return std::nullopt;
}

void FileReaderMP3::refill()
{
    const int kept = valid_ - read_index_;
    if (kept >= window_size || file_.position() >= length_)
        return;
    std::memmove(buffer_.data(), unread().data(), kept);
    read_index_ = 0;
    valid_ = kept + file_.read(&buffer_[kept], static_cast<int>(buffer_.size()) - kept);
}

std::span<const std::uint8_t> FileReaderMP3::unread() const
{
    return std::span(buffer_).subspan(read_index_, valid_ - read_index_);
}

} // namespace audio

#include "audio/mp3/file_reader_mp3.h"

#include "audio/mp3/frame_stretch.h"
#include "audio/units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace audio {

namespace {

// The decoder needs eight bytes behind a frame. Only layer II of MPEG-2.5, which no standard
// defines, announces frames that leave no room for them in the window.
constexpr int max_frame_bytes = FileReaderMP3::window_size - 8;

// Two seconds of the shortest frames, which is more than the player reads ahead.
constexpr std::size_t frames_remembered = 256;

// Real files have far less in front of their first frame, and a file without frames is refused
// as soon as this is searched.
constexpr int first_frame_search_bytes = 1 << 20;

// Where the last frame is looked for. A tag at the end that is longer than this counts as sound.
constexpr int tail_bytes = 64 * 1024;

// Where the frames before a seek's place are looked for. The lead-in is at most two frames of 1,441
// bytes, or some more of fewer bytes, and the search has to find its way into the frames first.
constexpr int lookback_bytes = 6000;

// The sound of a frame leans on the samples before it: on what the synthesis filters hold, and in
// layer III on the granule that overlaps its first one. Those come from this many samples.
constexpr int samples_leaned_on = 1152;

} // namespace

FileReaderMP3::FileReaderMP3(std::u16string_view path)
    : file_(path, os::OpenMode::Read)
{
    if (file_.has_errors())
        return;
    if (file_.size() == 0) {
        is_open_ = true;
        return;
    }
    const auto stretch = find_frame_stretch(file_);
    if (!stretch)
        return;

    // The search reads no further than this, so a file without frames is refused at once.
    end_ = static_cast<int>(std::min<std::int64_t>(
        stretch->end, std::int64_t{stretch->begin} + first_frame_search_bytes + window_size));
    move_to(stretch->begin);
    if (!find_first_frame())
        return;

    // The tail of the stretch is searched for the end of the last frame.
    end_ = stretch->end;
    end_ = find_end();
    move_to(start_);
    is_open_ = true;
}

MP3Data FileReaderMP3::read(int)
{
    const liba::ScopedLock lock(mutex_);
    if (is_end())
        return {};
    if (std::exchange(follows_seek_, false))
        return read_after_seek();

    auto header = find_sync();
    for (; header && !header->matches(first_); header = find_sync())
        ++read_index_;
    if (!header || header->frame_bytes > std::ssize(unread())) {
        read_index_ = valid_;
        return {};
    }
    return take_frame(*header, {});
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
    return offset() - start_;
}

void FileReaderMP3::seek(int units)
{
    seek_by([&] {
        const liba::ScopedLock lock(mutex_);
        move_to(start_ + std::clamp(units, 0, length()));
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
        const int candidate_offset = offset();
        read_index_ = std::min(read_index_ + candidate->frame_bytes, valid_);
        const auto next = parse_mp3_frame_header(unread());
        if (next && next->matches(*candidate)) {
            first_ = *candidate;
            start_ = candidate_offset;
            return true;
        }
    }
    return false;
}

// The end of the last whole frame. What follows it, a tag or a frame cut short, is not sound.
// Where the file's tail holds no frame, the frames are taken to go on to the end.
int FileReaderMP3::find_end()
{
    move_to(std::max(start_, end_ - tail_bytes));
    int last_end = -1;
    while (const auto header = find_sync()) {
        const int at = offset();
        if (header->matches(first_) && header->frame_bytes <= end_ - at &&
            (at == last_end || is_followed(*header))) {
            last_end = at + header->frame_bytes;
            read_index_ += header->frame_bytes;
        } else {
            ++read_index_;
        }
    }
    return last_end < 0 ? end_ : last_end;
}

// Reads the first whole frame at or behind the place that the buffer begins at, with the frames in
// front of it that make the decoder as it would have been there.
MP3Data FileReaderMP3::read_after_seek()
{
    struct Frame {
        int offset = 0;
        MP3FrameHeader header;
        ReservoirUse reservoir;
    };

    // The frames that follow one another up to the place, the latest last.
    const int place = offset();
    move_to(std::max(start_, place - lookback_bytes));
    std::vector<Frame> before;
    auto header = find_sync();
    for (; header; header = find_sync()) {
        const int at = offset();
        const bool continues =
            !before.empty() && before.back().offset + before.back().header.frame_bytes == at;
        if (!header->matches(first_) || header->frame_bytes > std::ssize(unread()) ||
            !(continues || is_followed(*header))) {
            ++read_index_;
            continue;
        }
        if (!continues)
            before.clear();
        if (at >= place)
            break;
        before.push_back({at, *header, reservoir_use(unread(), *header)});
        read_index_ += header->frame_bytes;
    }
    if (!header) {
        read_index_ = valid_;
        return {};
    }

    // The frames that the first one leans on lean on the reservoir in turn.
    std::size_t first_needed = before.size();
    for (int samples = 0; samples < samples_leaned_on && first_needed > 0;)
        samples += before[--first_needed].header.samples_per_frame;
    if (first_needed < before.size()) {
        int reach_back = before[first_needed].reservoir.reach_back;
        while (reach_back > 0 && first_needed > 0)
            reach_back -= before[--first_needed].reservoir.main_data_bytes;
    }
    const int frame_offset = offset();
    const int lead_in_bytes =
        first_needed < before.size() ? frame_offset - before[first_needed].offset : 0;
    move_to(frame_offset - lead_in_bytes);
    refill();
    read_index_ = lead_in_bytes;
    return take_frame(*header, {true, lead_in_bytes});
}

// The frame at the read index, with the lead-in before it and what follows it.
MP3Data FileReaderMP3::take_frame(const MP3FrameHeader& header, AfterSeek after_seek)
{
    const int first = read_index_ - after_seek.lead_in_bytes;
    liba::SharedBuffer window(after_seek.lead_in_bytes + window_size);
    window.fill(0);
    std::copy_n(&buffer_[first], std::min(valid_ - first, window.size()), window.writable_data());
    read_index_ += header.frame_bytes;

    recent_frame_bytes_.push_front(header.frame_bytes);
    if (recent_frame_bytes_.size() > frames_remembered)
        recent_frame_bytes_.pop_back();
    return {window, header.frame_bytes, after_seek};
}

// Whether the frame at the read index, which has this header, ends where the frames end or where
// another frame of the same format begins.
bool FileReaderMP3::is_followed(const MP3FrameHeader& header)
{
    if (offset() + header.frame_bytes == end_)
        return true;
    const auto rest = unread();
    if (header.frame_bytes >= std::ssize(rest))
        return false;
    const auto next = parse_mp3_frame_header(rest.subspan(header.frame_bytes));
    return next && next->matches(header);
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
    if (kept >= window_size || file_.position() >= end_)
        return;
    std::memmove(buffer_.data(), unread().data(), kept);
    read_index_ = 0;
    const int room = std::min(static_cast<int>(buffer_.size()) - kept, end_ - file_.position());
    valid_ = kept + file_.read(&buffer_[kept], room);
}

void FileReaderMP3::move_to(int offset)
{
    file_.set_position(offset);
    valid_ = 0;
    read_index_ = 0;
}

// Of the read index.
int FileReaderMP3::offset() const
{
    return file_.position() - valid_ + read_index_;
}

std::span<const std::uint8_t> FileReaderMP3::unread() const
{
    return std::span(buffer_).subspan(read_index_, valid_ - read_index_);
}

} // namespace audio

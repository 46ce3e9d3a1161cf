#include "audio/mp3/file_reader_mp3.h"

#include "audio/mp3/frame_stretch.h"
#include "audio/units.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace audio {

namespace {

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
    frames_.set_end(static_cast<int>(std::min<std::int64_t>(
        stretch->end, std::int64_t{stretch->begin} + first_frame_search_bytes + window_size)));
    frames_.move_to(stretch->begin);
    if (!find_first_frame())
        return;

    // The tail of the stretch is searched for the end of the last frame.
    frames_.set_end(stretch->end);
    frames_.set_end(find_end());
    frames_.move_to(start_);
    is_open_ = true;
}

MP3Data FileReaderMP3::read(int)
{
    const liba::ScopedLock lock(mutex_);
    if (is_end())
        return {};
    if (std::exchange(follows_seek_, false))
        return read_after_seek();

    auto header = frames_.find_sync();
    for (; header && !header->matches(first_); header = frames_.find_sync())
        frames_.skip(1);
    if (!header || header->frame_bytes > std::ssize(frames_.unread())) {
        frames_.skip_buffered();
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
    return frames_.offset() - start_;
}

void FileReaderMP3::seek(int units)
{
    seek_by([&] {
        const liba::ScopedLock lock(mutex_);
        frames_.move_to(start_ + std::clamp(units, 0, length()));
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
    while (const auto candidate = frames_.find_sync()) {
        if (frames_.is_followed(*candidate)) {
            first_ = *candidate;
            start_ = frames_.offset();
            return true;
        }
        frames_.skip(candidate->frame_bytes);
    }
    return false;
}

// The end of the last whole frame. What follows it, a tag or a frame cut short, is not sound.
// Where the file's tail holds no frame, the frames are taken to go on to the end.
int FileReaderMP3::find_end()
{
    frames_.move_to(std::max(start_, frames_.end() - tail_bytes));
    int last_end = -1;
    while (const auto frame = frames_.find_frame(first_)) {
        frames_.pass(frame->header);
        last_end = frames_.offset();
    }
    return last_end < 0 ? frames_.end() : last_end;
}

// Reads the first whole frame at or behind the place that the walker is at, with the frames in
// front of it that make the decoder as it would have been there.
MP3Data FileReaderMP3::read_after_seek()
{
    struct Frame {
        int offset = 0;
        MP3FrameHeader header;
        ReservoirUse reservoir;
    };

    // The frames that follow one another up to the place, the latest last.
    const int place = frames_.offset();
    frames_.move_to(std::max(start_, place - lookback_bytes));
    std::vector<Frame> before;
    auto frame = frames_.find_frame(first_);
    for (; frame; frame = frames_.find_frame(first_)) {
        if (!frame->continues)
            before.clear();
        if (frame->offset >= place)
            break;
        before.push_back(
            {frame->offset, frame->header, reservoir_use(frames_.unread(), frame->header)});
        frames_.pass(frame->header);
    }
    if (!frame)
        return {};

    // The frames that the first one leans on lean on the reservoir in turn.
    std::size_t first_needed = before.size();
    for (int samples = 0; samples < samples_leaned_on && first_needed > 0;)
        samples += before[--first_needed].header.samples_per_frame;
    if (first_needed < before.size()) {
        int reach_back = before[first_needed].reservoir.reach_back;
        while (reach_back > 0 && first_needed > 0)
            reach_back -= before[--first_needed].reservoir.main_data_bytes;
    }
    const int lead_in_bytes =
        first_needed < before.size() ? frame->offset - before[first_needed].offset : 0;
    frames_.move_to(frame->offset - lead_in_bytes);
    frames_.refill();
    frames_.skip(lead_in_bytes);
    return take_frame(frame->header, {true, lead_in_bytes});
}

// The frame at the walker's place, with the lead-in before it and what follows it.
MP3Data FileReaderMP3::take_frame(const MP3FrameHeader& header, AfterSeek after_seek)
{
    const liba::SharedBuffer window = frames_.window(after_seek.lead_in_bytes);
    frames_.skip(header.frame_bytes);

    recent_frame_bytes_.push_front(header.frame_bytes);
    if (recent_frame_bytes_.size() > frames_remembered)
        recent_frame_bytes_.pop_back();
    return {window, header.frame_bytes, after_seek};
}

} // namespace audio

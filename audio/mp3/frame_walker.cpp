#include "audio/mp3/frame_walker.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

// The decoder needs eight bytes behind a frame. Only layer II of MPEG-2.5, which no standard
// defines, announces frames that leave no room for them in the window.
constexpr int max_frame_bytes = MP3FrameWalker::window_size - 8;

} // namespace

MP3FrameWalker::MP3FrameWalker(os::File& file)
    : file_(file)
{
}

void MP3FrameWalker::move_to(int offset)
{
    file_.set_position(offset);
    valid_ = 0;
    read_index_ = 0;
    passed_end_.reset();
}

int MP3FrameWalker::offset() const
{
    return file_.position() - valid_ + read_index_;
}

std::span<const std::uint8_t> MP3FrameWalker::unread() const
{
    return std::span(buffer_).subspan(read_index_, valid_ - read_index_);
}

std::optional<MP3FrameHeader> MP3FrameWalker::find_sync()
{
    for (refill(); read_index_ < valid_; ++read_index_, refill()) {
        const auto header = parse_mp3_frame_header(unread());
        if (header && header->frame_bytes <= max_frame_bytes)
            return header;
    }
    return std::nullopt;
}

// One header may be chance, and a frame that is borne out by another is not. The last frame has
// none behind it, and counts when it ends where the frames do.
std::optional<MP3FrameWalker::Frame> MP3FrameWalker::find_frame(const MP3FrameHeader& format)
{
    for (auto header = find_sync(); header; ++read_index_, header = find_sync()) {
        const Frame frame = {*header, offset(), offset() == passed_end_};
        if (header->matches(format) && header->frame_bytes <= std::ssize(unread()) &&
            (frame.continues || frame.offset + header->frame_bytes == end_ || is_followed(*header)))
            return frame;
    }
    return std::nullopt;
}

bool MP3FrameWalker::is_followed(const MP3FrameHeader& header) const
{
    const auto rest = unread();
    if (header.frame_bytes >= std::ssize(rest))
        return false;
    const auto next = parse_mp3_frame_header(rest.subspan(header.frame_bytes));
    return next && next->matches(header);
}

void MP3FrameWalker::pass(const MP3FrameHeader& header)
{
    skip(header.frame_bytes);
    passed_end_ = offset();
}

void MP3FrameWalker::skip(int bytes)
{
    read_index_ = std::min(read_index_ + bytes, valid_);
}

liba::SharedBuffer MP3FrameWalker::window(int behind) const
{
    const int first = read_index_ - behind;
    liba::SharedBuffer window(behind + window_size);
    window.fill(0);
    std::copy_n(&buffer_[first], std::min(valid_ - first, window.size()), window.writable_data());
    return window;
}

void MP3FrameWalker::refill()
{
    const int kept = valid_ - read_index_;
    if (kept >= window_size || file_.position() >= end_)
        return;
    std::memmove(buffer_.data(), unread().data(), kept);
    read_index_ = 0;
    const int room = std::min(static_cast<int>(buffer_.size()) - kept, end_ - file_.position());
    valid_ = kept + file_.read(&buffer_[kept], room);
}

} // namespace audio

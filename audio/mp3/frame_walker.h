#pragma once

// Walks the frames of MPEG audio in a file, through a buffer that holds a whole window ahead of
// the place it reads at wherever the file has one, and tells a frame from a header that is chance.

#include "audio/mp3/frame_header.h"
#include "base/file.h"
#include "base/shared_buffer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace audio {

// Its reader's lock covers it.
class MP3FrameWalker {
public:
    // The frame and what follows it: the decoder looks past the frame.
    static constexpr int window_size = 2000;

    // A frame that counts, and whether it begins where the one passed over last ends.
    struct Frame {
        MP3FrameHeader header;
        int offset = 0;
        bool continues = false;
    };

    // Borrows the file, and reads nothing of it before the first `move_to`.
    explicit MP3FrameWalker(os::File& file);

    // Where reading stops, an offset in the file.
    int end() const { return end_; }
    void set_end(int end) { end_ = end; }

    void move_to(int offset);

    // Of the place it reads at.
    int offset() const;

    std::span<const std::uint8_t> unread() const;

    // Moves to the next header, with a whole window in the buffer if the file has one. Without a
    // header it moves to the end of the buffer.
    std::optional<MP3FrameHeader> find_sync();

    // Moves to the next frame of that format that counts: one that goes on from the frame passed
    // over last, or that ends where the next frame begins or where the frames end.
    std::optional<Frame> find_frame(const MP3FrameHeader& format);

    // Whether another frame of the same format begins where the frame here, which has this
    // header, ends.
    bool is_followed(const MP3FrameHeader& header) const;

    // Moves over the frame here, which has this header.
    void pass(const MP3FrameHeader& header);

    // No further than the buffer holds.
    void skip(int bytes);

    // To the end of what the buffer holds, which the next search reads on from.
    void skip_buffered() { read_index_ = valid_; }

    // The `behind` bytes in front of the place and a window from it, padded with zeros where the
    // frames end.
    liba::SharedBuffer window(int behind) const;

    void refill();

private:
    os::File& file_;
    int end_ = 0;

    // The buffer's valid bytes end at the file's position.
    std::array<std::uint8_t, 10'000> buffer_;
    int valid_ = 0;
    int read_index_ = 0;

    // Where the frame passed over last ends; none since the last move.
    std::optional<int> passed_end_;
};

} // namespace audio

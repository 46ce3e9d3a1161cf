#pragma once

#include "audio/file_reader.h"
#include "audio/mp3/frame_header.h"
#include "audio/mp3/frame_walker.h"
#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "base/file.h"
#include "base/mutex.h"

#include <deque>
#include <string_view>

namespace audio {

// Reads MPEG audio of any version and layer, a frame at a time. It accepts a file with two
// consecutive frames that match near its start, or an empty one, and passes over everything that
// does not match the first of them. A file that begins as an Ogg or Musepack stream, or as a WAV
// file of another format, is not accepted. Its units are bytes of the file from the first frame to
// the end of the last, so tags in front and behind take no time; its times go by the first frame's
// bit rate.
class FileReaderMP3 final : public Provider<MP3Data>, public FileReader {
public:
    // The frame and what follows it, padded with zeros at the end of the file: the decoder looks
    // past the frame.
    static constexpr int window_size = MP3FrameWalker::window_size;

    explicit FileReaderMP3(std::u16string_view path);

    // Always one frame.
    MP3Data read(int count) override;

    bool is_open() const override { return is_open_; }
    int channels() const override { return first_.channels; }
    int bits_per_sample() const override { return 16; }
    int sample_rate() const override { return first_.sample_rate; }
    int bitrate() const override { return first_.bitrate_kbps * 1000; }
    int time_to_units(double seconds) const override;
    double units_to_time(int units) const override;

    // Counts back through the frames read last, whose sizes differ when the bit rate varies.
    int frames_to_units(int frames) const override;

    int length() const override { return frames_.end() - start_; }
    int position() const override;

    // To any byte. The next read finds the next frame, and puts the frames before it that the
    // decoder needs to be as it would have been there in front of it, as its lead-in. The decoder
    // lets go of what it decoded at the old place.
    void seek(int units) override;

    // A frame is never split, so this may go up to one frame too far.
    bool push_units(int units) override;

private:
    const os::File& file() const override { return file_; }

    bool find_first_frame();
    int find_end();
    MP3Data read_after_seek();
    MP3Data take_frame(const MP3FrameHeader& header, AfterSeek after_seek);

    os::File file_;
    MP3FrameHeader first_;
    bool is_open_ = false;

    // The offset of the first frame in the file, fixed once the file is open, as is where the
    // walker stops reading.
    int start_ = 0;

    mutable liba::Mutex mutex_;
    MP3FrameWalker frames_{file_};
    bool follows_seek_ = false;
    std::deque<int> recent_frame_bytes_; // the latest first
};

} // namespace audio

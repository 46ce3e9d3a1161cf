#pragma once

#include "base/file.h"
#include "platform/storage/file_stamp.h"

namespace audio {

// An open audio file, as the first stage of a pipeline. Positions are in the reader's own units:
// bytes for PCM WAV and MP3, blocks for ADPCM and GSM, sample frames for Vorbis and Musepack. One
// thread may ask and seek while another reads.
class FileReader {
public:
    virtual ~FileReader() = default;

    // Whether the file was accepted. This never changes.
    virtual bool is_open() const = 0;
    bool is_end() const { return !is_open() || position() >= length(); }

    // The format of the PCM that the reader's chain delivers.
    virtual int channels() const = 0;
    virtual int bits_per_sample() const = 0;
    virtual int sample_rate() const = 0;

    // Of the source, in bits per second.
    virtual int bitrate() const = 0;

    // Truncates toward zero.
    virtual int time_to_units(double seconds) const = 0;
    virtual double units_to_time(int units) const = 0;

    // The distance in the file that so many sample frames cover, to the nearest unit.
    virtual int frames_to_units(int frames) const = 0;

    // The sample frames in one unit where the units are coded blocks; 1 for every other reader.
    virtual int frames_per_block() const { return 1; }

    virtual int length() const = 0;
    virtual int position() const = 0;

    // Each reader aligns and clamps the target in its own way.
    virtual void seek(int units) = 0;

    double length_time() const { return units_to_time(length()); }
    double position_time() const { return units_to_time(position()); }
    void seek_time(double seconds) { seek(time_to_units(seconds)); }

    // Reads and pushes downstream until the position has advanced so far. False when the file gave
    // out first.
    virtual bool push_units(int units) = 0;
    bool push_time(double seconds) { return push_units(time_to_units(seconds)); }

    // The file as the reader found it when it opened it, before it read anything from it.
    platform::FileStamp stamp() const { return file().stamp(); }

    // Whether nobody has written the file since the reader opened it, nor changed its mode, its
    // owner or its links: all that was read came from the file that was stamped.
    bool is_unchanged() const { return file().is_unchanged(); }

private:
    virtual const os::File& file() const = 0;
};

} // namespace audio

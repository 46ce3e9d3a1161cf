#include "audio/decoder_vorbis.h"

#include "audio/units.h"

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace audio {

namespace {

constexpr int max_read_frames = 8192;

// The first stream of a chain in one file, as the library counts them.
constexpr int first_link = 0;

os::File& file_of(void* source)
{
    return *static_cast<os::File*>(source);
}

std::size_t vorbis_read(void* buffer, std::size_t size, std::size_t count, void* source)
{
    return file_of(source).read(buffer, static_cast<int>(size * count)) / size;
}

int vorbis_seek(void* source, ogg_int64_t offset, int whence)
{
    os::File& file = file_of(source);
    const int origin = whence == SEEK_CUR ? file.position() : whence == SEEK_END ? file.size() : 0;
    return file.set_position(saturate(origin + static_cast<double>(offset))) ? 0 : -1;
}

// The file closes with its reader.
int vorbis_close(void*)
{
    return 0;
}

long vorbis_tell(void* source)
{
    return file_of(source).position();
}

// The library notices bad code books only when it first decodes, and crashes on them the next time.
bool has_sound_code_books(OggVorbis_File& stream)
{
    for (int link = 0; link < ov_streams(&stream); ++link) {
        vorbis_dsp_state trial{};
        const bool is_sound = vorbis_synthesis_init(&trial, ov_info(&stream, link)) == 0;
        vorbis_dsp_clear(&trial);
        if (!is_sound)
            return false;
    }
    return true;
}

} // namespace

DecoderVorbis::DecoderVorbis(std::u16string_view path)
    : file_(path, os::OpenMode::Read)
    , stream_(std::make_unique<OggVorbis_File>())
{
    const ov_callbacks callbacks = {vorbis_read, vorbis_seek, vorbis_close, vorbis_tell};
    if (file_.has_errors() || ov_open_callbacks(&file_, stream_.get(), nullptr, 0, callbacks) < 0) {
        stream_.reset();
        return;
    }
    // When the first stream of a chain is short, the library opens the file behind it, and a chain
    // that cannot go back to its start would begin in the wrong place.
    if (!has_sound_code_books(*stream_) ||
        (ov_streams(stream_.get()) > 1 && ov_pcm_seek(stream_.get(), 0) != 0)) {
        ov_clear(stream_.get());
        stream_.reset();
        return;
    }

    const vorbis_info& info = *ov_info(stream_.get(), first_link);
    channels_ = info.channels;
    sample_rate_ = saturate_count(info.rate);

    // What follows a link of another format would play at the wrong speed, so the file ends there.
    ogg_int64_t frames = 0;
    double bits = 0;
    ogg_int64_t milliseconds = 0;
    for (; links_ < ov_streams(stream_.get()); ++links_) {
        const vorbis_info& link = *ov_info(stream_.get(), links_);
        if (link.channels != info.channels || link.rate != info.rate)
            break;
        frames += ov_pcm_total(stream_.get(), links_);

        // The library divides by the length in milliseconds without looking at it.
        const ogg_int64_t link_milliseconds = ov_time_total(stream_.get(), links_);
        if (link_milliseconds > 0) {
            bits += static_cast<double>(ov_bitrate(stream_.get(), links_)) *
                    static_cast<double>(link_milliseconds);
            milliseconds += link_milliseconds;
        }
    }
    length_ = saturate_count(frames);
    bitrate_ = saturate_count(quotient_or_zero(bits, static_cast<double>(milliseconds)));
}

DecoderVorbis::~DecoderVorbis()
{
    if (stream_)
        ov_clear(stream_.get());
}

PCMData DecoderVorbis::read(int frames)
{
    const liba::ScopedLock lock(mutex_);
    if (!stream_ || frames <= 0)
        return {};

    liba::SharedBuffer buffer(std::min(frames, max_read_frames) * channels_ * 2);
    int link = 0;
    const long size = ov_read(stream_.get(), reinterpret_cast<char*>(buffer.writable_data()),
                              buffer.size(), &link);
    if (size <= 0 || link >= links_)
        return {};
    return {{buffer, 0, static_cast<int>(size)}, channels_, 16, sample_rate_};
}

int DecoderVorbis::position() const
{
    const liba::ScopedLock lock(mutex_);

    // A read at the end decodes the start of a link that the file leaves out.
    return stream_ ? std::min(saturate_count(ov_pcm_tell(stream_.get())), length_) : 0;
}

void DecoderVorbis::seek(int units)
{
    const liba::ScopedLock lock(mutex_);
    if (stream_)
        ov_pcm_seek(stream_.get(), std::clamp(units, 0, length_));
}

} // namespace audio

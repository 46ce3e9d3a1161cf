/*
 * Decodes a Musepack file one library frame at a time and hands it out in pieces. read() decodes
 * only when pending_ is used up, and seek() throws pending_ away, so no sound from the old place
 * follows a seek. Both hold mutex_, which position() takes as well.
 */
#include "audio/decoder_mpc.h"

#include "audio/samples.h"
#include "audio/units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace audio {

namespace {

// The library's full scale is 1.0.
std::int16_t to_16_bits(float sample)
{
    return clamp_sample(saturate(std::floor(sample * 32768.0)));
}

} // namespace

DecoderMPC::DecoderMPC(std::u16string_view path)
    : source_(path)
    , demuxer_(source_.open_demuxer(), mpc_demux_exit)
{
    if (!demuxer_)
        return;
    mpc_demux_get_info(demuxer_.get(), &info_);
    length_ = saturate_count(mpc_streaminfo_get_length_samples(&info_));
}

PCMData DecoderMPC::read(int frames)
{
    const liba::ScopedLock lock(mutex_);
    // is_end() calls position(), which locks mutex_ again on this thread, so the mutex has to
    // allow that.
    if (pending_.data.empty() && !is_lost_ && !is_end()) {
        pending_ = decode_frame();
        // The last frame may run past the length: at 900 of 1000, a frame of 1152 moves the
        // position to 1000. A failed decode adds nothing.
        position_ += std::min(pending_.frame_count(), length_ - position_);
    }
    return pending_.take_front(frames);
}

int DecoderMPC::bitrate() const
{
    return saturate_count(info_.average_bitrate);
}

int DecoderMPC::position() const
{
    const liba::ScopedLock lock(mutex_);
    return position_;
}

void DecoderMPC::seek(int units)
{
    const liba::ScopedLock lock(mutex_);
    if (!demuxer_)
        return;
    position_ = std::clamp(units, 0, length_);
    pending_ = {};
    // After a failed seek, read() gives nothing until another seek succeeds.
    is_lost_ = !source_.seek(*demuxer_, position_);
}

PCMData DecoderMPC::decode_frame()
{
    constexpr int end_of_stream = -1;
    std::array<float, MPC_DECODER_BUFFER_LENGTH> decoded;
    mpc_frame_info frame{};
    frame.buffer = decoded.data();

    // After a seek the library works up to the target in frames of no samples.
    while (frame.samples == 0) {
        if (mpc_demux_decode(demuxer_.get(), &frame) != MPC_STATUS_OK ||
            frame.bits == end_of_stream)
            return {};
    }

    std::array<std::int16_t, MPC_DECODER_BUFFER_LENGTH> samples;
    // Values, not sample frames: 1152 stereo frames make 2304.
    const std::size_t count = frame.samples * info_.channels;
    std::ranges::transform(std::span(decoded).first(count), samples.begin(), to_16_bits);
    return make_pcm(std::span(samples).first(count), channels(), sample_rate());
}

} // namespace audio

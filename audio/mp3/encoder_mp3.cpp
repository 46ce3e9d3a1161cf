/*
 * Gathers PCM of varying lengths into blocks of the encoder's size and pushes the MP3 bytes on.
 * on_data() starts an encoder when there is none or the format changes, and flush() encodes the
 * rest and lets the encoder go, so later data begins a new stream. Both lock the stage's mutex,
 * and the private methods count on that.
 */
#include "audio/mp3/encoder_mp3.h"

#include "audio/samples.h"

#include <algorithm>
#include <utility>

namespace audio {

namespace {

// The most bytes that one call of the encoder gives. A block of input becomes several frames when
// its rate is raised, and the flush adds the few frames that the encoder holds back.
int max_output_bytes(const mp3enc::Settings& encoder)
{
    constexpr int frames_held_back = 8;
    const int frames = encoder.out_sample_rate / encoder.in_sample_rate + 1 + frames_held_back;
    const int bytes_per_second = encoder.bitrate_kbps * 1000 / 8;
    // The divisions round down, hence the ones added. From 44100 Hz to 44100 Hz at 128 kbps with a
    // frame_size of 1152, 10 frames of 418 bytes give 4180.
    return frames * (encoder.frame_size * bytes_per_second / encoder.out_sample_rate + 1);
}

} // namespace

EncoderMP3::EncoderMP3(int bitrate)
    : bitrate_(bitrate)
{
}

void EncoderMP3::on_data(const PCMData& pcm)
{
    const liba::ScopedLock lock(mutex());
    if (pcm.frame_count() == 0 || pcm.sample_rate == 0 || pcm.channels > 2)
        return;
    if (!encoder_ || encoder_->in_sample_rate != pcm.sample_rate ||
        encoder_->channels != pcm.channels)
        start_stream(pcm.sample_rate, pcm.channels);
    if (!encoder_)
        return;

    const int block_size = mp3enc::frame_size(encoder_.get());
    for (PCMData rest = pcm; rest.frame_count() > 0;) {
        // A full block waits until more input comes, so flush() has at least one sample to encode.
        // With a block of 1152, 3000 frames are encoded as 1152 and 1152, and 696 stay.
        if (block_fill_ == block_size)
            encode_block();
        append(rest.take_front(block_size - block_fill_));
    }
}

int EncoderMP3::flush()
{
    const liba::ScopedLock lock(mutex());
    if (!encoder_)
        return 0;

    // Both calls write into output_, so the last block is pushed before the encoder is drained.
    int pushed = encode_block();
    pushed += push_output(
        mp3enc::flush(encoder_.get(), output_.data(), static_cast<int>(output_.size())));
    encoder_.reset();
    return pushed;
}

bool EncoderMP3::is_ok() const
{
    const liba::ScopedLock lock(mutex());
    return is_ok_;
}

void EncoderMP3::start_stream(int sample_rate, int channels)
{
    block_fill_ = 0;
    encoder_ = mp3enc::create(sample_rate, channels, bitrate_ / 1000);
    if (encoder_)
        output_.resize(max_output_bytes(*encoder_));
    else
        is_ok_ = false;
}

void EncoderMP3::append(const PCMData& pcm)
{
    const int width = pcm.bytes_per_sample();
    const int frame_bytes = pcm.bytes_per_frame();
    const int frames = pcm.frame_count();
    for (int channel = 0; channel < pcm.channels; ++channel) {
        // In 16-bit stereo a frame has 4 bytes, and the right channel is read from bytes 2, 6, 10
        // and so on.
        const std::uint8_t* const in = pcm.data.data() + channel * width;
        std::int16_t* const out = (channel == 0 ? left_ : right_).data() + block_fill_;
        for (int i = 0; i < frames; ++i)
            out[i] = load_sample(in + i * frame_bytes, width);
    }
    block_fill_ += frames;
}

int EncoderMP3::encode_block()
{
    return push_output(mp3enc::encode(encoder_.get(), left_.data(), right_.data(),
                                      std::exchange(block_fill_, 0), output_.data(),
                                      static_cast<int>(output_.size())));
}

int EncoderMP3::push_output(int result)
{
    // Nothing sets is_ok_ back to true, so one failure marks the stage for good.
    if (result < 0)
        is_ok_ = false;
    const int size = std::max(result, 0);
    push({liba::SharedBuffer(size, output_.data()), size});
    return size;
}

} // namespace audio

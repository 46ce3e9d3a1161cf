/*
 * Encodes samples with mp3enc and decodes streams with libmad. encode_mp3() collects the encoder's
 * output block by block, while decode_mp3() and count_mp3_frames() step a MadDecoder through the
 * good frames, the one keeping the sound and the other only counting.
 */
#include "tests/support/mp3_stream.h"

#include "mp3enc/encoder.h"

#include <mad.h>

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

class MadDecoder {
public:
    // libmad reads a little beyond the last frame.
    explicit MadDecoder(std::span<const std::uint8_t> stream)
        : bytes_(stream.size() + MAD_BUFFER_GUARD)
    {
        std::ranges::copy(stream, bytes_.begin());
        mad_stream_init(&stream_);
        mad_frame_init(&frame_);
        mad_synth_init(&synth_);
        mad_stream_buffer(&stream_, bytes_.data(), bytes_.size());
    }

    ~MadDecoder()
    {
        mad_frame_finish(&frame_);
        mad_stream_finish(&stream_);
    }

    // The libmad stream points into bytes_, so a copy would refer to the buffer of another object.
    MadDecoder(const MadDecoder&) = delete;
    MadDecoder& operator=(const MadDecoder&) = delete;

    // Moves to the next good frame.
    bool next()
    {
        // The end of the real data, short of the guard. An empty stream is there from the start
        // and gives no frame and no error.
        while (stream_.next_frame != stream_.bufend - MAD_BUFFER_GUARD) {
            if (mad_frame_decode(&frame_, &stream_) == 0) {
                mad_synth_frame(&synth_, &frame_);
                return true;
            }
            ++errors_;
            // After a recoverable error libmad can look for the next frame, so damage in the
            // middle costs an error and not the rest of the stream.
            if (!MAD_RECOVERABLE(stream_.error))
                break;
        }
        return false;
    }

    const mad_header& header() const { return frame_.header; }
    const mad_pcm& pcm() const { return synth_.pcm; }
    // Differs between frames where padding is used: 128 kbps at 44100 Hz gives 417 or 418.
    int frame_bytes() const { return static_cast<int>(stream_.next_frame - stream_.this_frame); }
    int errors() const { return errors_; }

private:
    std::vector<std::uint8_t> bytes_;
    mad_stream stream_;
    mad_frame frame_;
    mad_synth synth_;
    int errors_ = 0;
};

void append_channel(const mad_pcm& pcm, int channel, Signal& signal)
{
    for (const mad_fixed_t sample : std::span(pcm.samples[channel], pcm.length))
        signal.push_back(static_cast<double>(sample) / MAD_F_ONE);
}

} // namespace

std::vector<std::uint8_t> encode_mp3(int sample_rate, int bitrate_kbps,
                                     std::span<const std::int16_t> left,
                                     std::span<const std::int16_t> right)
{
    const auto encoder = mp3enc::create(sample_rate, right.empty() ? 1 : 2, bitrate_kbps);
    if (!encoder)
        throw std::invalid_argument("There is no encoder for these settings");

    constexpr int area_size = 1 << 16;
    std::vector<std::uint8_t> area(area_size);
    std::vector<std::uint8_t> stream;
    // The area is used again for each call, so its bytes are copied out at once. A negative count
    // is an error and must not reach the insertion.
    const auto keep = [&](int count) {
        if (count < 0)
            throw std::length_error("The encoder's output did not fit");
        stream.insert(stream.end(), area.begin(), area.begin() + count);
    };

    const int length = static_cast<int>(left.size());
    const int block_size = mp3enc::frame_size(encoder.get());
    for (int start = 0; start < length; start += block_size) {
        // The last block may be short: with frames of 1152, 3000 samples go in as 1152, 1152 and
        // 696. A right channel must be as long as the left, whose length alone drives the loop.
        keep(mp3enc::encode(encoder.get(), &left[start], right.empty() ? nullptr : &right[start],
                            std::min(block_size, length - start), area.data(), area_size));
    }
    // Brings out what the encoder still holds back; without it the end of the sound would be
    // missing.
    keep(mp3enc::flush(encoder.get(), area.data(), area_size));
    return stream;
}

DecodedMp3 decode_mp3(std::span<const std::uint8_t> stream)
{
    DecodedMp3 result;
    MadDecoder decoder(stream);
    while (decoder.next()) {
        // Rate, bitrate and channels are overwritten by each frame, so the last good one decides.
        result.sample_rate = static_cast<int>(decoder.header().samplerate);
        result.bitrate_kbps = static_cast<int>(decoder.header().bitrate / 1000);
        result.channels = decoder.pcm().channels;
        result.frame_bytes.push_back(decoder.frame_bytes());
        append_channel(decoder.pcm(), 0, result.left);
        if (result.channels == 2)
            append_channel(decoder.pcm(), 1, result.right);
    }
    result.errors = decoder.errors();
    return result;
}

int count_mp3_frames(std::span<const std::uint8_t> stream)
{
    MadDecoder decoder(stream);
    int frames = 0;
    while (decoder.next())
        ++frames;
    return frames;
}

} // namespace test

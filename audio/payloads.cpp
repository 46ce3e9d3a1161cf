/*
 * Counts and splits PCM payloads by frames, and wraps 16-bit samples as one.
 */
#include "audio/payloads.h"

#include <algorithm>
#include <bit>

namespace audio {

int PCMData::frame_count() const
{
    // A default payload has frames of 0 bytes, which must not be divided by.
    return bytes_per_frame() == 0 ? 0 : data.size() / bytes_per_frame();
}

PCMData PCMData::take_front(int frames)
{
    // Taking all frames also takes a partial one at the end: of 10 bytes in 4-byte frames, 2
    // frames take all 10.
    const int size =
        frames >= frame_count() ? data.size() : std::max(frames, 0) * bytes_per_frame();
    PCMData front = {liba::SharedBuffer(data, 0, size), channels, bits_per_sample, sample_rate};
    data = liba::SharedBuffer(data, size, data.size() - size);
    return front;
}

PCMData make_pcm(std::span<const std::int16_t> samples, int channels, int sample_rate)
{
    static_assert(std::endian::native == std::endian::little);
    const liba::SharedBuffer data(static_cast<int>(samples.size_bytes()), samples.data());
    return {data, channels, 16, sample_rate};
}

} // namespace audio

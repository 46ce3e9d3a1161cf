#include "mp3enc/reservoir.h"

#include <algorithm>
#include <cassert>

namespace mp3enc {
namespace {

// A decoder's buffer, which must hold the reservoir and the frame: 320 kbit/s at 32 kHz.
constexpr int decoder_buffer_bytes = 1440;

int max_main_data_begin(const Parameters& parameters)
{
    if (parameters.no_reservoir)
        return 0;
    return parameters.mpeg_version == MpegVersion::Mpeg1 ? 511 : 255;
}

} // namespace

Reservoir::Reservoir(const Parameters& parameters)
    : parameters_(parameters)
{
}

int Reservoir::begin_frame(int frame_bytes)
{
    mean_bits_ = 8 * (frame_bytes - parameters_.side_info_bytes) / parameters_.granules;
    max_size_ =
        8 * std::clamp(decoder_buffer_bytes - frame_bytes, 0, max_main_data_begin(parameters_));
    return size_ / 8;
}

// A granule saves a tenth of its bits until the reservoir is nearly full, then spends the surplus.
int Reservoir::granule_bits() const
{
    const int surplus = size_ - max_size_ * 9 / 10;
    if (surplus > 0)
        return mean_bits_ + surplus;
    return parameters_.no_reservoir ? mean_bits_ : mean_bits_ * 9 / 10;
}

void Reservoir::adjust(int used_bits)
{
    size_ += mean_bits_ - used_bits;
    assert(size_ >= 0);
}

int Reservoir::end_frame()
{
    const int stuffing_bits = std::max(size_ - max_size_, size_ % 8);
    size_ -= stuffing_bits;
    return stuffing_bits;
}

} // namespace mp3enc

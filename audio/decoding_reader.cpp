#include "audio/decoding_reader.h"

#include "audio/push_in_steps.h"
#include "audio/units.h"

#include <functional>

namespace audio {

int DecodingReader::time_to_units(double seconds) const
{
    return saturate(sample_rate() * seconds);
}

double DecodingReader::units_to_time(int units) const
{
    return quotient_or_zero(units, sample_rate());
}

bool DecodingReader::push_units(int units)
{
    // The library decides how much a read gives.
    return is_open() && push_in_steps(*this, units, units, std::mem_fn(&PCMData::frame_count));
}

} // namespace audio

#include "audio/wav/file_reader_wav_pcm.h"

#include "audio/push_in_steps.h"
#include "audio/units.h"

#include <functional>

namespace audio {

namespace {

constexpr int frames_per_push = 5000;

} // namespace

FileReaderWAVPCM::FileReaderWAVPCM(std::u16string_view path)
    : FileReaderWAV(path, std::make_unique<WAVInfoPCM>())
{
}

PCMData FileReaderWAVPCM::read(int frames)
{
    const liba::SharedBuffer bytes = read_blocks(frames);
    if (bytes.empty())
        return {};
    return {bytes, channels(), bits_per_sample(), sample_rate()};
}

int FileReaderWAVPCM::time_to_units(double seconds) const
{
    return frames_to_units(saturate(sample_rate() * seconds));
}

double FileReaderWAVPCM::units_to_time(int units) const
{
    return quotient_or_zero(quotient_or_zero(units, wav_info().block_align), sample_rate());
}

int FileReaderWAVPCM::frames_to_units(int frames) const
{
    return saturate(static_cast<double>(frames) * wav_info().block_align);
}

bool FileReaderWAVPCM::push_units(int units)
{
    return is_open() && push_in_steps(*this, whole_frames_in(units), frames_per_push,
                                      std::mem_fn(&PCMData::frame_count));
}

int FileReaderWAVPCM::whole_frames_in(int units) const
{
    return is_open() ? units / wav_info().block_align : 0;
}

} // namespace audio

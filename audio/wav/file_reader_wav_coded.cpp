#include "audio/wav/file_reader_wav_coded.h"

#include "audio/push_in_steps.h"
#include "audio/units.h"

#include <cmath>

namespace audio {

namespace {

constexpr int adpcm_blocks_per_push = 5;
constexpr int gsm_blocks_per_push = 10;

// A third of a second. The decoder's long-term predictor carries a steady tone on for a while: a
// decoder that starts from nothing one block before the place is still too quiet there, and after
// eight it gives what an unbroken decode does.
constexpr int gsm_lead_in_blocks = 8;

} // namespace

template <typename Payload>
int FileReaderWAVCoded<Payload>::time_to_units(double seconds) const
{
    return saturate(quotient_or_zero(sample_rate() * seconds, frames_per_block()));
}

template <typename Payload>
double FileReaderWAVCoded<Payload>::units_to_time(int units) const
{
    return quotient_or_zero(static_cast<double>(units) * frames_per_block(), sample_rate());
}

template <typename Payload>
int FileReaderWAVCoded<Payload>::frames_to_units(int frames) const
{
    return saturate(std::round(quotient_or_zero(frames, frames_per_block())));
}

template class FileReaderWAVCoded<ADPCMData>;
template class FileReaderWAVCoded<GSMData>;

FileReaderWAVADPCM::FileReaderWAVADPCM(std::u16string_view path)
    : FileReaderWAVCoded(path, std::make_unique<WAVInfoADPCM>())
{
}

ADPCMData FileReaderWAVADPCM::read(int blocks)
{
    const WAVInfo& info = wav_info();
    return {read_blocks(blocks), info.channels, info.bits_per_sample, info.sample_rate,
            info.block_align};
}

bool FileReaderWAVADPCM::push_units(int units)
{
    const auto blocks_in = [](const ADPCMData& blocks) {
        return blocks.data.size() / blocks.block_align;
    };
    return is_open() && push_in_steps(*this, units, adpcm_blocks_per_push, blocks_in);
}

FileReaderWAVGSM::FileReaderWAVGSM(std::u16string_view path)
    : FileReaderWAVCoded(path, std::make_unique<WAVInfoGSM>())
{
}

GSMData FileReaderWAVGSM::read(int blocks)
{
    const auto [bytes, after_seek] = read_blocks(blocks, gsm_lead_in_blocks);
    return {bytes, after_seek};
}

bool FileReaderWAVGSM::push_units(int units)
{
    const auto blocks_in = [](const GSMData& blocks) {
        return (blocks.data.size() - blocks.after_seek.lead_in_bytes) / GSMData::block_bytes;
    };
    return is_open() && push_in_steps(*this, units, gsm_blocks_per_push, blocks_in);
}

} // namespace audio

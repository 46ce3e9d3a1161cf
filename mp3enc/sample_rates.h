#pragma once

#include "mp3enc/parameters.h"

#include <algorithm>
#include <array>

// The nine sample rates that a stream can have.
namespace mp3enc {

// The first line of each scalefactor band of a long block, and the end of the last.
using ScalefactorBands = std::array<int, 23>;

// clang-format off
constexpr ScalefactorBands bands_8000 = {
      0,  12,  24,  36,  48,  60,  72,  88, 108, 132, 160, 192,
    232, 280, 336, 400, 476, 566, 568, 570, 572, 574, 576,
};
constexpr ScalefactorBands bands_16000 = {
      0,   6,  12,  18,  24,  30,  36,  44,  54,  66,  80,  96,
    116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576,
};
constexpr ScalefactorBands bands_22050 = {
      0,   6,  12,  18,  24,  30,  36,  44,  54,  66,  80,  96,
    116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576,
};
constexpr ScalefactorBands bands_24000 = {
      0,   6,  12,  18,  24,  30,  36,  44,  54,  66,  80,  96,
    114, 136, 162, 194, 232, 278, 332, 394, 464, 540, 576,
};
constexpr ScalefactorBands bands_32000 = {
      0,   4,   8,  12,  16,  20,  24,  30,  36,  44,  54,  66,
     82, 102, 126, 156, 194, 240, 296, 364, 448, 550, 576,
};
constexpr ScalefactorBands bands_44100 = {
      0,   4,   8,  12,  16,  20,  24,  30,  36,  44,  52,  62,
     74,  90, 110, 134, 162, 196, 238, 288, 342, 418, 576,
};
constexpr ScalefactorBands bands_48000 = {
      0,   4,   8,  12,  16,  20,  24,  30,  36,  42,  50,  60,
     72,  88, 106, 128, 156, 190, 230, 276, 330, 384, 576,
};
// clang-format on

struct SampleRate {
    int hz;
    MpegVersion version;
    int index; // in the frame header
    ScalefactorBands bands;
};

inline constexpr std::array<SampleRate, 9> sample_rates = {{
    {8000, MpegVersion::Mpeg25, 2, bands_8000},
    {11025, MpegVersion::Mpeg25, 0, bands_16000},
    {12000, MpegVersion::Mpeg25, 1, bands_16000},
    {16000, MpegVersion::Mpeg2, 2, bands_16000},
    {22050, MpegVersion::Mpeg2, 0, bands_22050},
    {24000, MpegVersion::Mpeg2, 1, bands_24000},
    {32000, MpegVersion::Mpeg1, 2, bands_32000},
    {44100, MpegVersion::Mpeg1, 0, bands_44100},
    {48000, MpegVersion::Mpeg1, 1, bands_48000},
}};

// The lowest rate that is not below `hz`, or the highest of all.
constexpr const SampleRate& nearest_sample_rate(int hz)
{
    return *std::find_if(sample_rates.begin(), sample_rates.end() - 1,
                         [hz](const SampleRate& rate) { return rate.hz >= hz; });
}

} // namespace mp3enc

#include "mp3enc/parameters.h"

#include "mp3enc/granule.h"
#include "mp3enc/sample_rates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mp3enc {
namespace {

constexpr int bits_per_sample = 16;
constexpr float default_compression = 11.025F;
constexpr float max_compression = 13;
constexpr int no_reservoir_kbps = 320;

// In kbit/s, from header index 1 on. Index 0, the free format, is never written.
using Bitrates = std::array<int, 14>;

Bitrates bitrates(MpegVersion version)
{
    if (version == MpegVersion::Mpeg1)
        return {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    return {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
}

// The lower one where two are equally near.
int nearest_bitrate(int kbps, MpegVersion version)
{
    return std::ranges::min(bitrates(version), {},
                            [kbps](int candidate) { return std::abs(candidate - kbps); });
}

std::optional<int> bitrate_index(int kbps, MpegVersion version)
{
    const Bitrates row = bitrates(version);
    const auto found = std::ranges::find(row, kbps);
    if (found == row.end())
        return std::nullopt;
    return static_cast<int>(found - row.begin()) + 1;
}

float pcm_bitrate(int sample_rate, int channels)
{
    return static_cast<float>(sample_rate * channels * bits_per_sample);
}

float compression_ratio(int sample_rate, int channels, int kbps)
{
    return static_cast<float>(pcm_bitrate(sample_rate, channels) / (kbps * 1000.0));
}

// The input's own rate, unless the bit rate is too low for it: then one compressed about tenfold.
const SampleRate& choose_sample_rate(int in_sample_rate, int channels, int kbps)
{
    const SampleRate& own = nearest_sample_rate(static_cast<int>(0.97 * in_sample_rate));
    if (kbps == 0 || compression_ratio(own.hz, channels, kbps) <= max_compression)
        return own;
    return nearest_sample_rate(10000 * kbps / (bits_per_sample * channels));
}

int default_bitrate(const SampleRate& rate, int channels)
{
    const float kbps = pcm_bitrate(rate.hz, channels) / (default_compression * 1000);
    return nearest_bitrate(static_cast<int>(kbps), rate.version);
}

int side_info_bytes(MpegVersion version, Mode mode)
{
    if (version == MpegVersion::Mpeg1)
        return mode == Mode::Mono ? 21 : 36;
    return mode == Mode::Mono ? 13 : 21;
}

// The bandwidth in Hz that the bits left after the headers can carry. The curve is empirical.
int choose_lowpass(const Parameters& stream)
{
    constexpr float joint_stereo_cost = 1.75F; // in channels
    constexpr float knee_hz = 18400;

    const int overhead = 8 * stream.side_info_bytes * stream.out_sample_rate / stream.frame_size;
    auto channel_bitrate = static_cast<float>(1000 * stream.bitrate_kbps - overhead);
    if (stream.mode == Mode::JointStereo)
        channel_bitrate /= joint_stereo_cost;

    const float half = channel_bitrate / 2;
    auto hz = static_cast<float>(half / std::log10(half * 0.004425));
    if (hz > knee_hz)
        hz = knee_hz + (hz - knee_hz) / 4;
    return std::min(static_cast<int>(hz), stream.out_sample_rate / 2);
}

// There is no transition band: a subband is coded in full or not at all. The last one counts as
// lying at half the sample rate, so it is never coded.
int first_band_above(int lowpass_hz, int sample_rate)
{
    return (2 * lowpass_hz * (subbands - 1) + sample_rate - 1) / sample_rate;
}

} // namespace

std::optional<Parameters> init_params(int in_sample_rate, int channels, int bitrate_kbps)
{
    if (in_sample_rate <= 0 || channels < 1 || channels > max_channels || bitrate_kbps < 0)
        return std::nullopt;

    const SampleRate& rate = choose_sample_rate(in_sample_rate, channels, bitrate_kbps);
    const int kbps = bitrate_kbps > 0 ? bitrate_kbps : default_bitrate(rate, channels);
    const std::optional<int> index = bitrate_index(kbps, rate.version);
    if (!index)
        return std::nullopt;

    Parameters stream;
    stream.channels = channels;
    stream.in_sample_rate = in_sample_rate;
    stream.out_sample_rate = rate.hz;
    stream.bitrate_kbps = kbps;
    stream.compression_ratio = compression_ratio(rate.hz, channels, kbps);
    stream.mode = channels == 2 ? Mode::JointStereo : Mode::Mono;
    stream.mpeg_version = rate.version;
    stream.sample_rate_index = rate.index;
    stream.bitrate_index = *index;
    stream.granules = rate.version == MpegVersion::Mpeg1 ? 2 : 1;
    stream.frame_size = stream.granules * granule_size;
    stream.side_info_bytes = side_info_bytes(rate.version, stream.mode);
    stream.no_reservoir = kbps >= no_reservoir_kbps;
    stream.lowpass_hz = choose_lowpass(stream);
    stream.lowpass_band = first_band_above(stream.lowpass_hz, rate.hz);
    return stream;
}

} // namespace mp3enc

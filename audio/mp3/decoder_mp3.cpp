#include "audio/mp3/decoder_mp3.h"

#include "audio/mp3/frame_header.h"
#include "audio/mp3/mp3dec.h"

#include <algorithm>
#include <array>

namespace audio {

namespace {

// Every rate of MPEG audio but 12,000 Hz.
constexpr std::array supported_rates = {8000, 11025, 16000, 22050, 24000, 32000, 44100, 48000};

constexpr int max_frame_samples = 2 * 1152;

} // namespace

DecoderMP3::DecoderMP3()
    : state_(std::make_unique<mp3dec::State>())
{
}

DecoderMP3::~DecoderMP3() = default;

PCMData DecoderMP3::decode(const MP3Data& window)
{
    // Decoded against the bit reservoir of another place, the first frames would be a loud crack.
    if (window.after_seek.follows_seek)
        state_ = std::make_unique<mp3dec::State>();

    const auto bytes = window.data.bytes();
    const auto lead_in =
        bytes.first(std::min<std::size_t>(window.after_seek.lead_in_bytes, bytes.size()));
    const auto frame = bytes.subspan(lead_in.size());
    const auto header = parse_mp3_frame_header(frame);
    if (!header || std::ranges::count(supported_rates, header->sample_rate) == 0)
        return {};

    // The lead-in fills the bit reservoir and the filters, and what it sounds like is left out. Its
    // first frames may not decode, for their data begins in frames further back.
    std::array<std::int16_t, max_frame_samples> area;
    for (auto rest = bytes; rest.size() > frame.size();) {
        const auto before = parse_mp3_frame_header(rest);
        if (!before || !before->matches(*header))
            break;
        mp3dec::decode_frame(*state_, rest,
                             std::span(area).first(before->samples_per_frame * before->channels));
        rest = rest.subspan(std::min<std::size_t>(before->frame_bytes, rest.size()));
    }

    const auto samples = std::span(area).first(header->samples_per_frame * header->channels);
    if (!mp3dec::decode_frame(*state_, frame, samples))
        return {};
    return make_pcm(samples, header->channels, header->sample_rate);
}

} // namespace audio

/*
 * Times MP3 encoding against the decoding of the same music at the same bitrate. Each ratio thus
 * sets the encoder's cost beside a decoder's on the same machine.
 */
#include "bench/rows.h"
#include "tests/support/mp3_stream.h"
#include "tests/support/signals.h"

namespace bench {
namespace {

constexpr int sample_rate = 44100;

// Half a minute of mono. The noise gives every line some bits to code.
const std::vector<std::int16_t>& music()
{
    // Made at the first call and shared by all the benchmarks here.
    constexpr int length = 30 * sample_rate;
    static const auto pcm = test::to_pcm(test::mix(
        test::tones({523, 659, 784}, 0.2, sample_rate, length), test::noise(0.1, length)));
    return pcm;
}

template <int Kbps>
void encode(benchmark::State& state)
{
    const auto& pcm = music();
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(test::encode_mp3(sample_rate, Kbps, pcm));
}

template <int Kbps>
void decode(benchmark::State& state)
{
    // Encoding and the check for errors come before the loop, so just the pass over the finished
    // stream is timed.
    const auto stream = test::encode_mp3(sample_rate, Kbps, music());
    if (test::decode_mp3(stream).errors != 0)
        state.SkipWithError("the stream is not valid");
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(test::count_mp3_frames(stream));
}

const Row plain = ratio("Encoder: 64 kbit/s, to libmad's decoding", encode<64>, decode<64>, 2.5);
const Row resampled =
    ratio("Encoder: 32 kbit/s, resampled, to libmad's decoding", encode<32>, decode<32>, 4);

} // namespace
} // namespace bench

/*
 * Measures whole conversions against the decoding and encoding they are built on, and the peak
 * memory of a conversion in a separate process. convert() and bare_work() write the same source
 * file for a format, so their ratio shows what the job adds to the bare work. The rows at the end
 * join these measurements to their limits.
 */
#include "app/conversion_job.h"
#include "audio/play_chain.h"
#include "bench/rows.h"
#include "tests/support/audio_builder.h"
#include "tests/support/mp3_stream.h"
#include "tests/support/process.h"
#include "tests/support/signals.h"

#include <limits>
#include <stdexcept>

namespace bench {
namespace {

using test::AudioFormat;

constexpr int sample_rate = 44100;
constexpr int target_kbps = 64;
constexpr char16_t source[] = u"/song";

// Half a minute, quiet enough to be given a gain.
std::vector<std::int16_t> music(double level)
{
    // Three tones of two sevenths each and noise of one seventh add up to the level.
    constexpr int length = 30 * sample_rate;
    return test::to_pcm(test::mix(test::tones({523, 659, 784}, level * 2 / 7, sample_rate, length),
                                  test::noise(level / 7, length)));
}

template <AudioFormat Format>
void write_source()
{
    // Built once for each format and kept, while the file itself is written anew into each
    // benchmark's temporary storage.
    static const test::Bytes file = [] {
        test::Sound stereo = {{}, 2, sample_rate};
        // Each mono sample goes in twice, once for each channel.
        for (const std::int16_t sample : music(0.3))
            stereo.samples.insert(stereo.samples.end(), 2, sample);
        return test::build_audio_file(Format, stereo);
    }();
    test::write_file(source, file);
}

template <AudioFormat Format>
void convert(benchmark::State& state)
{
    const test::TemporaryStorage storage;
    write_source<Format>();
    for ([[maybe_unused]] const auto iteration : state) {
        ConversionJob job(audio::choose_file(source), u"/tone.mp3", 0,
                          std::numeric_limits<int>::max());
        // The bitrate is checked because bare_work() encodes at 64 kbit/s; a job that chose
        // another rate would make the ratio meaningless.
        if (!job.run() || job.target_bitrate() != target_kbps * 1000)
            state.SkipWithError("the conversion failed");
    }
}

// What no conversion can do without: reading and decoding twice, and encoding once.
template <AudioFormat Format>
void bare_work(benchmark::State& state)
{
    const test::TemporaryStorage storage;
    write_source<Format>();
    // Prepared outside the loop, so that making the signal is not timed.
    static const std::vector<std::int16_t> mix = music(0.75);
    for ([[maybe_unused]] const auto iteration : state) {
        const auto chain = audio::create_play_chain(source);
        for (int pass = 0; pass < 2; ++pass) {
            // Each pass starts from the beginning again and pushes the full length through the
            // chain.
            chain->file_reader().seek(0);
            chain->file_reader().push_units(chain->file_reader().length());
        }
        benchmark::DoNotOptimize(test::encode_mp3(sample_rate, target_kbps, mix));
    }
}

double peak_megabytes(int seconds)
{
    // The probe prints kilobytes, so an output of 20480 becomes 20 MB. A failed probe throws, as
    // its output is then no number.
    test::Process probe({PELTORA_CONVERSION_PROBE, std::to_string(seconds)});
    if (probe.wait() != 0)
        throw std::runtime_error("The probe failed: " + probe.output());
    return std::stod(probe.output()) / 1024;
}

const Row from_wav = ratio("Conversion: WAV, to two decodings and one encoding",
                           convert<AudioFormat::Pcm>, bare_work<AudioFormat::Pcm>, 1.5);
const Row from_mp3 = ratio("Conversion: MP3, to two decodings and one encoding",
                           convert<AudioFormat::Mp3>, bare_work<AudioFormat::Mp3>, 1.5);

const Row memory = figure("Conversion: peak memory, 10 s", "MB", [] { return peak_megabytes(10); });
// With 10 MB for ten seconds, ten minutes may take up to 11 MB: memory must hardly grow with the
// length of the sound.
const Row memory_growth = figure(
    "Conversion: peak memory, 10 min, to that of 10 s", "x",
    [] { return peak_megabytes(600) / peak_megabytes(10); }, 1.1);

} // namespace
} // namespace bench

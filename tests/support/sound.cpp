/*
 * Makes a tone of steadily rising pitch and works out from a recording which moment of that tone
 * it holds. rising_crossings times the cycles in a short window, sweep_time_at turns their rate
 * into a time in the sweep, and stretch_of_sweep does this near both ends of the loud part.
 */
#include "tests/support/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace test {

namespace {

constexpr double full_scale = 32768;
constexpr double first_hz = 300;
constexpr double hz_per_second = 100;
constexpr double listening_seconds = 0.2;

int first_channel(const Sound& sound, int frame)
{
    // A frame past the end throws, because at() checks the index.
    return sound.samples.at(frame * sound.channels);
}

// The moments at which the wave rises through zero. It must have been well below zero since the
// last one, so that a codec's noise adds none.
std::vector<double> rising_crossings(const Sound& sound, int first, int last)
{
    int lowest = 0;
    for (int frame = first; frame < last; ++frame)
        lowest = std::min(lowest, first_channel(sound, frame));

    std::vector<double> moments;
    bool was_low = false;
    for (int frame = first; frame < last; ++frame) {
        const double sample = first_channel(sound, frame);
        if (was_low && sample >= 0) {
            // Places the crossing on a straight line between two samples. From -100 to 300 the
            // overshoot is 300 / 400 = 0.75 of a frame. The sample before is below zero here, or
            // the crossing would have been taken there, so the divisor is positive.
            const double overshoot = sample / (sample - first_channel(sound, frame - 1));
            moments.push_back((frame - overshoot) / sound.sample_rate);
            was_low = false;
        }
        // The mark is a fifth of the lowest sample, so it follows the level: with -5000 a sample
        // must be below -1000. Silence has no crossings.
        was_low = was_low || sample < lowest / 5.0;
    }
    return moments;
}

} // namespace

double Sound::peak() const
{
    int largest = 0;
    // Held as int, because the absolute value of -32768 does not fit 16 bits.
    for (const int sample : samples)
        largest = std::max(largest, std::abs(sample));
    return largest / full_scale;
}

Sound sweep(double seconds, int sample_rate, int channels, double level)
{
    Sound sound = {{}, channels, sample_rate};
    for (long frame = 0; frame < std::lround(seconds * sample_rate); ++frame) {
        const double t = static_cast<double>(frame) / sample_rate;
        // The pitch added up over time, hence the half: after 2 s it is 600 + 200 = 800 cycles.
        // Pitch times time would rise twice as fast.
        const double cycles = first_hz * t + hz_per_second * t * t / 2;
        const double value = level * (full_scale - 1) * std::sin(2 * std::numbers::pi * cycles);
        sound.samples.insert(sound.samples.end(), channels,
                             static_cast<std::int16_t>(std::lround(value)));
    }
    return sound;
}

double sweep_time_at(const Sound& sound, double seconds)
{
    const auto frame_at = [&](double t) { return static_cast<int>(t * sound.sample_rate); };
    const std::vector<double> crossings =
        rising_crossings(sound, frame_at(seconds), frame_at(seconds + listening_seconds));
    if (crossings.size() < 2)
        throw std::runtime_error("There is no tone to measure");

    // The mean pitch between two moments is the pitch half way.
    const double cycles = static_cast<double>(crossings.size() - 1);
    const double hz = cycles / (crossings.back() - crossings.front());
    const double half_way = (crossings.front() + crossings.back()) / 2;
    // With 810 Hz measured 0.1 s after `seconds`, the sweep was at 5.1 s there, so it was at 5.0 s
    // at `seconds`.
    return (hz - first_hz) / hz_per_second - (half_way - seconds);
}

Stretch stretch_of_sweep(const Sound& sound)
{
    const double threshold = sound.peak() * full_scale / 4;
    const auto is_loud = [&](int sample) { return std::abs(sample) > threshold; };
    const auto seconds_of = [&](std::ptrdiff_t samples) {
        return static_cast<double>(samples) / sound.channels / sound.sample_rate;
    };
    const auto& all = sound.samples;
    const double onset = seconds_of(std::find_if(all.begin(), all.end(), is_loud) - all.begin());
    // Counted from the front, this is one past the last loud sample.
    const double close = seconds_of(all.rend() - std::find_if(all.rbegin(), all.rend(), is_loud));

    // A codec takes a moment to settle at either edge.
    constexpr double margin = 0.05;
    constexpr double tail = listening_seconds + margin;
    // In silence the onset falls at the end and the close at 0, so this throws. The negated form
    // also catches a result that is not a number, as from an empty sound with a rate of 0.
    if (!(close - onset >= tail))
        throw std::runtime_error("The sound is too short to be placed in the sweep");
    // Both ends are measured inside the loud part and then moved back out by the same distance.
    // The last window starts 0.25 s before the close and ends 0.05 s before it.
    return {sweep_time_at(sound, onset + margin) - margin,
            sweep_time_at(sound, close - tail) + tail};
}

} // namespace test

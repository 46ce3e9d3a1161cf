/*
 * Makes test signals as floating-point samples, turns them into 16-bit samples and measures how
 * far one signal is from another. signal_to_noise subtracts the two and compares levels through
 * rms.
 */
#include "tests/support/signals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <random>
#include <stdexcept>

namespace test {

Signal tones(const std::vector<double>& frequencies, double amplitude, int sample_rate, int length)
{
    Signal signal(length);
    for (const double frequency : frequencies) {
        for (int i = 0; i < length; ++i)
            signal[i] += amplitude * std::sin(2 * std::numbers::pi * frequency * i / sample_rate);
    }
    return signal;
}

Signal noise(double amplitude, int length, unsigned seed)
{
    // The generator starts afresh from the seed in each call, so equal arguments give equal
    // samples.
    std::mt19937 generator(seed);
    std::uniform_real_distribution distribution(-amplitude, amplitude);
    Signal signal(length);
    std::ranges::generate(signal, [&] { return distribution(generator); });
    return signal;
}

Signal mix(Signal first, const Signal& second)
{
    std::ranges::transform(first, second, first.begin(), std::plus());
    return first;
}

std::vector<std::int16_t> to_pcm(const Signal& signal)
{
    std::vector<std::int16_t> pcm(signal.size());
    std::ranges::transform(signal, pcm.begin(), [](double sample) {
        // The range is lopsided: -1.0 gives -32768, but 1.0 would give 32768 and is clipped to
        // 32767.
        return static_cast<std::int16_t>(std::clamp(std::round(sample * 32768), -32768.0, 32767.0));
    });
    return pcm;
}

// The root of the mean square. An empty signal gives 0 / 0, which is not a number.
double rms(std::span<const double> signal)
{
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

double signal_to_noise(std::span<const double> wanted, std::span<const double> actual)
{
    if (actual.size() < wanted.size())
        throw std::length_error("The signal ends too early");

    Signal error(wanted.size());
    std::ranges::transform(wanted, actual, error.begin(), std::minus());
    // An error a tenth as strong as the wanted signal gives 20 dB. Two equal signals give
    // infinity, as the error is 0.
    return 20 * std::log10(rms(wanted) / rms(error));
}

} // namespace test

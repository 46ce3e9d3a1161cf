#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Makes and compares sound, one channel at a time.
namespace test {

// Full scale is 1.
using Signal = std::vector<double>;

// The sum of sines that start at phase 0, each of the given amplitude.
Signal tones(const std::vector<double>& frequencies, double amplitude, int sample_rate, int length);

// White, and the same every time.
Signal noise(double amplitude, int length, unsigned seed = 1);

// The two must be equally long.
Signal mix(Signal first, const Signal& second);

// Rounds and clips.
std::vector<std::int16_t> to_pcm(const Signal& signal);

double rms(std::span<const double> signal);

// In dB, over the length of `wanted`. `actual` must be at least as long.
double signal_to_noise(std::span<const double> wanted, std::span<const double> actual);

} // namespace test

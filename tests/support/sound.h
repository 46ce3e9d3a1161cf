#pragma once

// Sounds to put into audio files, and measurements of what comes out of them.

#include <cstdint>
#include <vector>

namespace test {

struct Sound {
    std::vector<std::int16_t> samples; // interleaved
    int channels = 1;
    int sample_rate = 0;

    int frames() const { return static_cast<int>(samples.size()) / channels; }
    double seconds() const { return samples.empty() ? 0 : 1.0 * frames() / sample_rate; }

    // As a part of full scale.
    double peak() const;
};

// A tone that rises from 300 Hz by 100 Hz a second, so that its pitch tells the time. At 8000 Hz it
// does so for half a minute. Every channel is the same.
Sound sweep(double seconds, int sample_rate, int channels = 1, double level = 0.2);

// In seconds from the start of the sweep.
struct Stretch {
    double start = 0;
    double end = 0;
};

// Which part of a sweep the sound holds, at whatever level and with the silence around it left out.
// Throws when that is less than a quarter of a second.
Stretch stretch_of_sweep(const Sound& sound);

// The time in the sweep that the sound holds `seconds` after its own start. It listens to the fifth
// of a second that follows.
double sweep_time_at(const Sound& sound, double seconds);

} // namespace test

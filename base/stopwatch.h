#pragma once

#include <chrono>

namespace liba {

// Measures time on the device's clock from its construction.
class Stopwatch {
public:
    Stopwatch();

    // In seconds.
    double elapsed() const;

private:
    std::chrono::milliseconds start_;
};

double seconds_since_start();

} // namespace liba

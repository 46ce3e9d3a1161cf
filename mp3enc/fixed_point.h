#pragma once

#include <cstdint>
#include <numbers>

// The signal path is integer only: 64-bit values times Q14 constants, shifted right after the sum
// of the products that share a result. The real numbers here never outlive the compilation.
namespace mp3enc {

constexpr int q14_bits = 14;

// Whether the magnitude of `value` is below 2^bits.
constexpr bool fits(std::int64_t value, int bits)
{
    const std::int64_t limit = std::int64_t{1} << bits;
    return -limit < value && value < limit;
}

// Rounds to the nearest. Truncated constants would all err the same way, and their errors add up.
constexpr std::int64_t to_fixed(double value, int fraction_bits)
{
    const double scaled = value * static_cast<double>(std::int64_t{1} << fraction_bits);
    return static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// cos(pi * numerator / denominator) by its series, because std::cos is not constexpr.
constexpr double cos_pi(int numerator, int denominator)
{
    const double angle = std::numbers::pi * (numerator % (2 * denominator)) / denominator;
    double sum = 1;
    double term = 1;
    for (int power = 2; power <= 40; power += 2) {
        term *= -angle * angle / (power * (power - 1));
        sum += term;
    }
    return sum;
}

constexpr double sin_pi(int numerator, int denominator)
{
    return cos_pi(denominator - 2 * numerator, 2 * denominator);
}

} // namespace mp3enc

#pragma once

#include "mp3enc/fixed_point.h"

#include <array>
#include <cstdint>

// Fast cosine transforms with Q14 constants. Each of the two is made of transforms of half its
// size, joined only by sums and rotations, so no stage magnifies the rounding of the one before.
//
// Nothing in them exceeds N times the sum of the input's magnitudes.
namespace mp3enc {

template <int N>
using Block = std::array<std::int64_t, N>;

// X[k] is the sum over n of x[n] cos(n (2k + 1) pi / 2N).
template <int N>
Block<N> dct3(const Block<N>& x);

// X[k] is the sum over n of x[n] cos((2n + 1) (2k + 1) pi / 4N). N is 1 or even.
template <int N>
Block<N> dct4(const Block<N>& x);

// cos(i pi / Denominator) for a full turn.
template <int Denominator>
constexpr auto cosines = [] {
    Block<2 * Denominator> table = {};
    for (int i = 0; i < 2 * Denominator; ++i)
        table[i] = to_fixed(cos_pi(i, Denominator), q14_bits);
    return table;
}();

// An odd size cannot be halved, but X[k] and X[N - 1 - k] still share their products.
template <int N>
inline Block<N> direct_dct3(const Block<N>& x)
{
    Block<N> result;
    for (int k = 0; k <= N / 2; ++k) {
        std::int64_t even = 0;
        std::int64_t odd = 0;
        for (int n = 0; n < N; ++n)
            (n % 2 == 0 ? even : odd) += x[n] * cosines<2 * N>[n * (2 * k + 1) % (4 * N)];
        result[k] = (even + odd) >> q14_bits;
        result[N - 1 - k] = (even - odd) >> q14_bits;
    }
    return result;
}

template <int N>
inline Block<N> dct3(const Block<N>& x)
{
    if constexpr (N == 1) {
        return x;
    } else if constexpr (N % 2 != 0) {
        return direct_dct3<N>(x);
    } else {
        constexpr int half = N / 2;
        Block<half> even_inputs;
        Block<half> odd_inputs;
        for (int n = 0; n < half; ++n) {
            even_inputs[n] = x[2 * n];
            odd_inputs[n] = x[2 * n + 1];
        }

        const Block<half> even = dct3<half>(even_inputs);
        const Block<half> odd = dct4<half>(odd_inputs);
        Block<N> result;
        for (int k = 0; k < half; ++k) {
            result[k] = even[k] + odd[k];
            result[N - 1 - k] = even[k] - odd[k];
        }
        return result;
    }
}

// With t = (2k + 1) pi / 4N, the inputs 2n - 1 and 2n lie at the angles 4nt - t and 4nt + t. Their
// sums therefore make a cosine series in 4nt, and their differences a sine series, which is a
// cosine series read backwards with every other result negated. A rotation by t joins the two.
template <int N>
inline Block<N> dct4(const Block<N>& x)
{
    if constexpr (N == 1) {
        return {(x[0] * cosines<4>[1]) >> q14_bits};
    } else {
        constexpr int half = N / 2;
        Block<half> sums;
        Block<half> differences;
        sums[0] = x[0];
        differences[0] = x[N - 1];
        for (int n = 1; n < half; ++n) {
            sums[n] = x[2 * n - 1] + x[2 * n];
            differences[half - n] = x[2 * n - 1] - x[2 * n];
        }

        const Block<half> cosine_series = dct3<half>(sums);
        const Block<half> sine_series = dct3<half>(differences);
        Block<N> result;
        for (int k = 0; k < half; ++k) {
            const std::int64_t a = cosine_series[k];
            const std::int64_t b = k % 2 == 0 ? sine_series[k] : -sine_series[k];
            const std::int64_t cos_t = cosines<4 * N>[2 * k + 1];
            const std::int64_t sin_t = cosines<4 * N>[2 * N - (2 * k + 1)];
            result[k] = (a * cos_t + b * sin_t) >> q14_bits;
            result[N - 1 - k] = (a * sin_t - b * cos_t) >> q14_bits;
        }
        return result;
    }
}

} // namespace mp3enc

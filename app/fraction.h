#pragma once

#include <cstdint>
#include <initializer_list>

// A ratio of two integers, which compares exactly. Either may be negative. A denominator of 0
// stands for an infinity of the numerator's sign, and 0/0 for zero.
struct Fraction {
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;

    friend constexpr bool operator==(Fraction, Fraction) = default;
};

// Of two fractions whose denominators are both 0, neither is greater.
constexpr bool fraction_greater(Fraction a, Fraction b)
{
    if (a.denominator == 0 && b.denominator == 0)
        return false;
    for (Fraction* const side : {&a, &b}) {
        if (*side == Fraction{0, 0})
            side->denominator = 1;
    }

    const std::int64_t left = std::int64_t{a.numerator} * b.denominator;
    const std::int64_t right = std::int64_t{b.numerator} * a.denominator;
    return (a.denominator < 0) == (b.denominator < 0) ? left > right : left < right;
}

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace liba {

// The integer whose bytes start at `bytes`, lowest first, as every file format here stores them.
template <std::integral T>
constexpr T load_little_endian(const std::uint8_t* bytes)
{
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<decltype(value)>(static_cast<decltype(value)>(bytes[i]) << (8 * i));
    return static_cast<T>(value);
}

template <std::integral T>
constexpr void store_little_endian(std::uint8_t* bytes, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace liba

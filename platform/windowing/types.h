#pragma once

// Handles, and the two numbers that a message carries.

#include "platform/geometry.h"

#include <cstdint>

namespace platform {
struct WindowTag;
struct MenuTag;
} // namespace platform

// A handle is a number that is never used twice, not an address. Every call takes one that is null
// or stale, and fails.
using HWND = platform::WindowTag*;
using HMENU = platform::MenuTag*;

using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr std::uint16_t LOWORD(std::uintptr_t value)
{
    return static_cast<std::uint16_t>(value);
}

constexpr std::uint16_t HIWORD(std::uintptr_t value)
{
    return static_cast<std::uint16_t>(value >> 16);
}

constexpr WPARAM MAKEWPARAM(int low, int high)
{
    return WPARAM{LOWORD(low)} | WPARAM{LOWORD(high)} << 16;
}

constexpr LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>(MAKEWPARAM(low, high));
}

namespace platform {

// A handle or an address as a message carries it, and as a log shows it.
template <typename T>
std::uintptr_t to_param(T* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer);
}

template <typename Pointer>
Pointer from_param(std::uintptr_t value)
{
    return reinterpret_cast<Pointer>(value);
}

// The two signed halves of a pen message or of WM_SIZE.
constexpr POINT point_from_param(LPARAM value)
{
    return {static_cast<std::int16_t>(LOWORD(value)), static_cast<std::int16_t>(HIWORD(value))};
}

} // namespace platform

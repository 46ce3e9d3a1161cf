#pragma once

// The framework's numbering of the keys.

namespace skinner {

// clang-format off
enum class KeyCode {
    Other = 0,
    Shift, Ctrl, Alt,
    Left, Right, Up, Down,
    Escape, Enter, Space, Backspace, Delete, Insert, Home, End, PageDown, PageUp, Tab, Apps,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

KeyCode key_from_vk(int virtual_key);

// Whether Shift, Ctrl or Alt is down. False for any other key.
bool key_state(KeyCode modifier);

// The key that activates a button or a row.
constexpr KeyCode action_key()
{
    return KeyCode::Enter;
}

} // namespace skinner

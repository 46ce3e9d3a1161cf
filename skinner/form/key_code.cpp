/*
 * Translates virtual key codes into KeyCode values and tells whether a modifier is down. Letters
 * and digits are computed by distance and other keys are looked up in two tables; key_state
 * searches the modifier table the other way, from KeyCode to virtual key.
 */
#include "skinner/form/key_code.h"

#include "platform/windowing/input.h"

namespace skinner {
namespace {

struct NamedKey {
    int virtual_key;
    KeyCode key;
};

// Kept apart from the other keys because key_state searches this table alone.
constexpr NamedKey modifier_keys[] = {
    {VK_SHIFT, KeyCode::Shift},
    {VK_CONTROL, KeyCode::Ctrl},
    {VK_MENU, KeyCode::Alt},
};

constexpr NamedKey other_keys[] = {
    {VK_LEFT, KeyCode::Left},     {VK_RIGHT, KeyCode::Right},    {VK_UP, KeyCode::Up},
    {VK_DOWN, KeyCode::Down},     {VK_ESCAPE, KeyCode::Escape},  {VK_RETURN, KeyCode::Enter},
    {VK_SPACE, KeyCode::Space},   {VK_BACK, KeyCode::Backspace}, {VK_DELETE, KeyCode::Delete},
    {VK_INSERT, KeyCode::Insert}, {VK_HOME, KeyCode::Home},      {VK_END, KeyCode::End},
    {VK_NEXT, KeyCode::PageDown}, {VK_PRIOR, KeyCode::PageUp},   {VK_TAB, KeyCode::Tab},
    {VK_APPS, KeyCode::Apps},
};

// Relies on the letters, and likewise the digits, being consecutive in KeyCode: 'C' lies 2 after
// 'A', and KeyCode::A + 2 is KeyCode::C.
KeyCode key_after(KeyCode first, int distance)
{
    return static_cast<KeyCode>(static_cast<int>(first) + distance);
}

} // namespace

KeyCode key_from_vk(int virtual_key)
{
    if (virtual_key >= 'A' && virtual_key <= 'Z')
        return key_after(KeyCode::A, virtual_key - 'A');
    if (virtual_key >= '0' && virtual_key <= '9')
        return key_after(KeyCode::Digit0, virtual_key - '0');

    for (const NamedKey& named : modifier_keys) {
        if (named.virtual_key == virtual_key)
            return named.key;
    }
    for (const NamedKey& named : other_keys) {
        if (named.virtual_key == virtual_key)
            return named.key;
    }
    return KeyCode::Other;
}

bool key_state(KeyCode modifier)
{
    for (const NamedKey& named : modifier_keys) {
        // GetKeyState sets the top bit while the key is down, which makes the result negative; the
        // toggle bit alone leaves it positive.
        if (named.key == modifier)
            return GetKeyState(named.virtual_key) < 0;
    }
    return false;
}

} // namespace skinner

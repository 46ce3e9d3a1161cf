/*
 * Dispatches one message and, except on a smartphone, follows a key message with a
 * key_press_message that joins the key and its character.
 */
#include "skinner/form/message_pump.h"

#include "skinner/form/device_capabilities.h"

namespace skinner {
namespace {

void send_key_press(HWND window, WPARAM key, WPARAM character)
{
    // Backspace, for instance, types character 8, which is sent as 0 and so counts as a key only.
    SendMessageW(window, key_press_message, key,
                 is_printable(character) ? static_cast<LPARAM>(character) : 0);
}

} // namespace

void pump_message(const MSG& message)
{
    TranslateMessage(message);
    DispatchMessageW(message);

    const bool is_key_down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    if ((!is_key_down && message.message != WM_CHAR) || is_smartphone())
        return;

    if (is_key_down) {
        MSG typed;
        // TranslateMessage has already posted the character that the key types, if any. Removing
        // it here keeps the same press from being pumped again as a WM_CHAR.
        const bool has_typed = PeekMessageW(typed, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE);
        send_key_press(message.hwnd, message.wParam, has_typed ? typed.wParam : 0);
    } else {
        // A WM_CHAR carries no virtual key, so the character code fills both places.
        send_key_press(message.hwnd, message.wParam, message.wParam);
    }
}

} // namespace skinner

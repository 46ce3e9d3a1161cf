/*
 * Passes FLTK's key events on to the platform layer, as device key codes with an ASCII character
 * or as composed text. held_ remembers the keys that went down this way, so that press() can tell
 * a repeat of the turn key, release() lets go only of what was pressed, and release_all() can
 * drain the rest.
 */
#include "desktop/keyboard.h"

#include "platform/host.h"
#include "platform/unicode.h"
#include "platform/windowing/input.h"
#include "platform/windowing/user_input.h"

#include <FL/Enumerations.H>

#include <utility>

namespace desktop {

namespace {

constexpr int turn_screen_key = FL_F + 9;

constexpr std::pair<int, int> named_keys[] = {
    {FL_BackSpace, VK_BACK},    {FL_Tab, VK_TAB},        {FL_Enter, VK_RETURN},
    {FL_KP_Enter, VK_RETURN},   {FL_Escape, VK_TBACK},   {' ', VK_SPACE},
    {FL_Shift_L, VK_SHIFT},     {FL_Shift_R, VK_SHIFT},  {FL_Control_L, VK_CONTROL},
    {FL_Control_R, VK_CONTROL}, {FL_Alt_L, VK_MENU},     {FL_Alt_R, VK_MENU},
    {FL_Page_Up, VK_PRIOR},     {FL_Page_Down, VK_NEXT}, {FL_Home, VK_HOME},
    {FL_End, VK_END},           {FL_Left, VK_LEFT},      {FL_Up, VK_UP},
    {FL_Right, VK_RIGHT},       {FL_Down, VK_DOWN},      {FL_Insert, VK_INSERT},
    {FL_Delete, VK_DELETE},     {FL_Menu, VK_APPS},      {FL_F + 1, VK_TSOFT1},
    {FL_F + 2, VK_TSOFT2},
};

// 0 for a key that the device does not have.
int virtual_key(int key)
{
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    if (key >= '0' && key <= '9')
        return key;
    for (const auto& [desktop_key, device_key] : named_keys) {
        if (key == desktop_key)
            return device_key;
    }
    return 0;
}

bool is_printable(char character)
{
    return character >= ' ' && character <= '~';
}

} // namespace

void Keyboard::press(int key, std::string_view text)
{
    // More than one byte is not ASCII, or not one character: a device would need its input method.
    if (text.size() > 1) {
        platform::compose_text(platform::to_utf16(text));
        return;
    }

    // Enter types a control character, which becomes 0 here, so the device gets the key code
    // alone.
    const char16_t character = !text.empty() && is_printable(text[0]) ? text[0] : u'\0';
    if (key == turn_screen_key) {
        // A repeat finds the key already in held_, so holding it down turns the screen just once.
        if (held_.insert(key).second)
            platform::turn_screen();
    } else if (virtual_key(key) != 0 || character != 0) {
        held_.insert(key);
        platform::key_down(virtual_key(key), character);
    }
}

void Keyboard::release(int key)
{
    if (held_.erase(key) > 0 && key != turn_screen_key)
        platform::key_up(virtual_key(key));
}

void Keyboard::release_all()
{
    // release() erases the key, so the loop ends; begin() is asked anew, as the erased iterator is
    // no longer valid.
    while (!held_.empty())
        release(*held_.begin());
}

} // namespace desktop

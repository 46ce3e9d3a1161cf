#pragma once

#include <set>
#include <string_view>

namespace desktop {

// Turns the desktop's keys, named as FLTK names them, into the device's keys and text.
class Keyboard {
public:
    // Called again and again while a key is held. `text` is what the key types, in UTF-8.
    void press(int key, std::string_view text);
    void release(int key);

    // For when the window loses the focus, and will not hear of the keys going up.
    void release_all();

private:
    std::set<int> held_;
};

} // namespace desktop

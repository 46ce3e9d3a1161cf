#pragma once

#include "app/control_files.h"
#include "tests/support/capture_sink.h"
#include "tests/support/device.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Someone at a device on which Peltora is installed with its real skins and languages. On a Pocket
// PC they use the pen alone, on a Smartphone the keys alone. What they cannot reach throws.
class User {
public:
    explicit User(DeviceKind kind = DeviceKind::PocketPC, SIZE screen = {240, 320});
    ~User();

    Device& device() { return device_; }
    CaptureSink& speaker() { return speaker_; }

    void start_program();

    // Nothing while the program runs.
    std::optional<int> exit_status() const { return exit_status_; }

    // The name of the dialog on top, or else the id of the main form's panel.
    std::u16string view() const;

    // The current language's text for a key.
    std::u16string text(std::u16string_view key) const;

    // A control of the form on top, in whichever panel.
    template <typename T = skinner::Control>
    T& control(std::u16string_view id) const
    {
        return dynamic_cast<T&>(find_control(id));
    }
    ControlFiles& files() const { return control<ControlFiles>(u"lstFiles"); }
    std::vector<std::u16string> listed_names() const;

    // A point on the screen, `fraction` of the way along the middle of a control.
    POINT point_on(std::u16string_view id, double fraction = 0.5) const;

    // Chooses a row of the file list. For the pen it must be on the first page.
    void open(std::u16string_view name);

    // Presses a button where the device has put it: on the form, on a soft key or in its menu.
    void press(std::u16string_view id);

    // A soft key or tool-bar button, and an item of the open menu, by what they show.
    void press_bar_button(std::u16string_view caption);
    void choose(std::u16string_view caption);

    void choose_from_menu(std::u16string_view key);
    void choose_language(std::u16string_view name);

    // Opens an audio file of the list and marks a cut, by the seconds for which it has played.
    void mark(std::u16string_view name, std::chrono::milliseconds start,
              std::chrono::milliseconds end);

    // Accepts the name in the naming dialog, and waits until the conversion is over.
    void accept_name();

private:
    skinner::Control& find_control(std::u16string_view id) const;

    Device device_;
    CaptureSink speaker_;
    bool has_pen_;
    std::optional<int> exit_status_;
};

// Where this device keeps its ring tones.
std::u16string ring_tone_folder();

// The path that the registry names as the ring tone, if any.
std::optional<std::u16string> assigned_ring_tone();

} // namespace test

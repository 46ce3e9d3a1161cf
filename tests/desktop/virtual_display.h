#pragma once

#include "platform/gdi/bitmap.h"
#include "tests/support/process.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// An X server of the test's own, with no window manager, on which it plays the user. A step that
// cannot be taken throws.
class VirtualDisplay {
public:
    using WindowId = unsigned long;

    VirtualDisplay();
    ~VirtualDisplay();

    // For DISPLAY.
    const std::string& name() const { return name_; }

    // The server stops answering, as one does that is held up. A program that waits for an answer
    // waits on, until the server goes.
    void freeze();

    // How the server ends. One that is killed has no chance to close its connections first.
    enum class Ending { InOrder, Killed };

    // As at a logout: the server ends, and every program on it loses its connection. Another takes
    // its place, as at the next login.
    void log_out(Ending ending = Ending::InOrder);

    // The windows titled "Peltora" that are on the screen.
    std::vector<WindowId> windows() const;

    // Waits for the window of a process, and gives it the keyboard.
    WindowId focus_window_of(const Process& process) const;

    // Runs xdotool and returns what it prints.
    std::string xdotool(std::vector<std::string> arguments) const;

    // As a window manager does when the close button is clicked.
    void ask_to_close(WindowId window) const;

    platform::Bitmap picture_of(WindowId window) const;

private:
    std::unique_ptr<Process> server_;
    std::string name_;
};

} // namespace test

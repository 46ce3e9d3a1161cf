#pragma once

#include "platform/clock.h"
#include "platform/gdi/bitmap.h"
#include "platform/geometry.h"
#include "platform/host.h"
#include "platform/shell/shell_view.h"
#include "platform/windowing/input.h"
#include "platform/windowing/messages.h"
#include "tests/support/temporary_storage.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class LockStepHost;

using platform::DeviceKind;

inline constexpr std::array all_device_kinds = {DeviceKind::PocketPC, DeviceKind::PocketPCClassic,
                                                DeviceKind::Smartphone};

// Fit to be part of a test's or a file's name.
std::string name_of(DeviceKind kind);

// A device in a test's hands, with empty storage and a clock that stands still. The program runs on
// a thread of its own, but never while the test does: each step returns when the program is at rest
// again, in however deep a modal loop, and between steps the test is the UI thread and may call
// into windows and controls. A step that cannot be taken throws.
//
// A death test makes its device inside the statement that dies.
class Device {
public:
    explicit Device(DeviceKind kind = DeviceKind::PocketPC, SIZE screen = {240, 320});
    ~Device(); // ends the program

    // Starts something that blocks, such as a modal loop, inside whichever loop is running. What it
    // uses must outlast it: see run_scoped.
    void run(std::function<void()> program);
    bool has_ended() const { return running_ == 0; }

    // The same, and ends the program when the result goes out of scope, so before the objects that
    // were declared ahead of it.
    struct EndProgram {
        void operator()(Device* device) const { device->end_program(); }
    };
    using Running = std::unique_ptr<Device, EndProgram>;
    [[nodiscard]] Running run_scoped(std::function<void()> program);

    // While nothing runs, messages are translated and dispatched, or else given to this.
    void set_message_pump(std::function<void(const MSG&)> pump) { pump_ = std::move(pump); }

    // Lets the program handle what the test has caused by calling into it: messages and painting.
    void settle();

    // Moves the clock in steps of at most 10 ms. After each, other threads' message loops come to
    // rest and the timers that are due fire.
    void advance(std::chrono::milliseconds time);

    // Advances until the condition holds, for work that a thread does in its own time. False after
    // a minute of the host's time.
    [[nodiscard]] bool advance_until(const std::function<bool()>& condition);

    // Points are on the screen. Only double_tap makes a double tap.
    void tap(POINT point);
    void double_tap(POINT point);
    void hold(POINT point);
    void drag(POINT from, POINT to);
    void pen_down(POINT point);
    void pen_move(POINT point);
    void pen_up(POINT point);

    // Virtual keys. None of these types a character but Enter, Tab, Backspace and Escape.
    void press(int key);
    void press_with(int modifier, int key);
    void key_down(int key, char16_t character = 0);
    void key_up(int key);
    void press_left_soft_key() { press(VK_TSOFT1); }
    void press_right_soft_key() { press(VK_TSOFT2); }
    void press_back() { press(VK_TBACK); }

    // A key for each ASCII character, the input method for any other.
    void type(std::u16string_view text);
    void compose(std::u16string_view text);

    void tap_done();
    void tap_bar_button(std::u16string_view caption); // a soft key or a tool-bar button
    void choose(std::u16string_view caption);         // an item of the innermost open menu
    void dismiss_message_box();
    void turn_screen();
    void set_input_panel_height(int height);

    // As the user closes the desktop window.
    void close_program();

    // The same, and then breaks off any loop that is still running.
    void end_program();

    // Each of these settles first.
    const platform::Bitmap& screen();
    COLORREF pixel(POINT point);
    void save_screen(const std::filesystem::path& png_file);
    platform::ShellView shell();
    std::u16string title() { return shell().title; }
    std::vector<std::u16string> bar_captions(); // the left and the right soft key, or the tool bar
    std::vector<std::u16string> popup_captions(); // without separators; none when no menu is open
    std::optional<platform::MessageBoxView> message_box() { return shell().message_box; }

    // What the program has asked of its host.
    struct Record {
        std::u16string clipboard;
        HCURSOR cursor;
        std::vector<RECT> shown_areas;
        int came_to_front = 0;
        int went_to_back = 0;
        int kept_awake = 0;
    };
    Record& record() { return record_; }

    TemporaryStorage& storage() { return storage_; }

private:
    void message_loop();

    TemporaryStorage storage_;
    platform::ManualClock clock_;
    Record record_;
    std::function<void(const MSG&)> pump_;
    int running_ = 0;
    std::unique_ptr<LockStepHost> host_;
    platform::HostAttachment attachment_;
};

} // namespace test

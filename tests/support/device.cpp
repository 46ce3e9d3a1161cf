/*
 * Drives a program the way a user would, and reads back what it shows. Input goes to the platform
 * functions and is followed by settle(), which gives the program's thread its turn through
 * LockStepHost until it is at rest. run() posts work to that thread, where message_loop() or a
 * modal loop inside it picks it up. Time moves only through advance(), and the views of the screen
 * and shell settle before they look.
 */
#include "tests/support/device.h"

#include "platform/shell/input_panel.h"
#include "platform/shell/menu_bar.h"
#include "platform/unicode.h"
#include "platform/windowing/user_input.h"
#include "resources/menu_bars.h"
#include "tests/support/lock_step_host.h"
#include "tests/support/picture_builder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace test {

namespace {

using namespace std::chrono_literals;
using platform::ItemView;

constexpr auto clock_step = 10ms;
constexpr int drag_steps = 4;

// The device has keys for letters, digits and the blank; any other character comes from no key.
int key_that_types(char16_t character)
{
    // Letters give their capital, which is also their virtual key: 'a' gives 0x41. '!' gives 0.
    // type() passes ASCII alone, which keeps std::isalnum within its range.
    return std::isalnum(character) || character <= u' ' ? std::toupper(character) : 0;
}

std::vector<std::u16string> captions_of(const std::vector<ItemView>& items)
{
    std::vector<std::u16string> captions;
    for (const ItemView& item : items) {
        if (!item.separator)
            captions.push_back(item.caption);
    }
    return captions;
}

RECT area_of(const std::vector<ItemView>& items, std::u16string_view caption)
{
    // The first item with the caption counts when several have it.
    const auto item = std::ranges::find(items, caption, &ItemView::caption);
    if (item != items.end())
        return item->area;

    // Lists the captions that are there, so that a failed test shows what was on offer.
    std::string problem = '"' + platform::to_utf8(caption) + "\" is not among:";
    for (const std::u16string& shown : captions_of(items))
        problem += " \"" + platform::to_utf8(shown) + '"';
    throw std::runtime_error(problem);
}

} // namespace

std::string name_of(DeviceKind kind)
{
    if (kind == DeviceKind::Smartphone)
        return "Smartphone";
    return kind == DeviceKind::PocketPC ? "PocketPC" : "PocketPCClassic";
}

Device::Device(DeviceKind kind, SIZE screen)
    : host_(std::make_unique<LockStepHost>([this] { message_loop(); }, record_))
    , attachment_(*host_, {kind, screen})
{
    // Forms made without the program find its bars, as on a device where it has been installed.
    platform::use_menu_bar_templates(resources::menu_bars);
}

Device::~Device()
{
    end_program();
    // Ends the outermost message loop as well, so that the thread returns; the host's destructor
    // joins it and would otherwise wait for ever. Without a first turn there is no thread to end.
    if (host_->has_started()) {
        platform::quit_message_loops();
        settle();
    }
}

void Device::message_loop()
{
    for (MSG message; GetMessageW(message);) {
        if (pump_) {
            pump_(message);
        } else {
            TranslateMessage(message);
            DispatchMessageW(message);
        }
    }
}

void Device::run(std::function<void()> program)
{
    platform::post_to_ui_thread([this, program = std::move(program)] {
        // A count and not a flag, because a program can be started inside another's modal loop.
        // has_ended() is true once all of them have returned.
        ++running_;
        program();
        --running_;
    });
    settle();
}

Device::Running Device::run_scoped(std::function<void()> program)
{
    run(std::move(program));
    // The pointer's deleter calls end_program() and does not delete the device, which still
    // belongs to the test.
    return Running(this);
}

void Device::settle()
{
    // The second turn is for what other threads have made of the first.
    host_->give_turn();
    platform::wait_for_message_threads();
    host_->give_turn();
}

void Device::advance(std::chrono::milliseconds time)
{
    // What is already pending is handled at the old time, before the clock moves.
    settle();
    // 25 ms are taken as 10, 10 and 5. A time of zero only settles.
    for (; time > 0ms; time -= clock_step) {
        clock_.advance(std::min(time, clock_step));
        // Other threads come to rest before the turn, so the program sees what they sent, and
        // again after it, for what the program sent them.
        platform::wait_for_message_threads();
        host_->give_turn();
        platform::wait_for_message_threads();
    }
}

bool Device::advance_until(const std::function<bool()>& condition)
{
    // Measured on the host's clock, as the device's own moves only when told to.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The condition is tried before the first step, so one that already holds costs no device
    // time.
    for (settle(); !condition(); advance(clock_step)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    }
    return true;
}

void Device::tap(POINT point)
{
    pen_down(point);
    pen_up(point);
}

void Device::double_tap(POINT point)
{
    tap(point);
    // Goes straight to the platform: the member pen_down() would end the tap sequence, and this
    // would be just a second single tap.
    platform::pen_down(point);
    pen_up(point);
}

void Device::hold(POINT point)
{
    platform::pen_hold(point);
    settle();
}

void Device::drag(POINT from, POINT to)
{
    pen_down(from);
    for (int step = 1; step <= drag_steps; ++step) {
        // Multiplies before it divides, so the last step lands exactly on the end. From x = 0 to
        // 10 the moves go to 2, 5, 7 and 10.
        pen_move({from.x + (to.x - from.x) * step / drag_steps,
                  from.y + (to.y - from.y) * step / drag_steps});
    }
    pen_up(to);
}

void Device::pen_down(POINT point)
{
    // Keeps two taps in a row from counting as a double tap, however close in time they are.
    platform::end_tap_sequence();
    platform::pen_down(point);
    settle();
}

void Device::pen_move(POINT point)
{
    platform::pen_move(point);
    settle();
}

void Device::pen_up(POINT point)
{
    platform::pen_up(point);
    settle();
}

void Device::press(int key)
{
    key_down(key);
    key_up(key);
}

void Device::press_with(int modifier, int key)
{
    key_down(modifier);
    press(key);
    key_up(modifier);
}

void Device::key_down(int key, char16_t character)
{
    platform::key_down(key, character);
    settle();
}

void Device::key_up(int key)
{
    platform::key_up(key);
    settle();
}

void Device::type(std::u16string_view text)
{
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        // Moves next past a whole code point, so a surrogate pair is composed in one piece and
        // never split.
        if (platform::next_code_point(text, next) < 0x80) {
            // The character goes along with the key, so '!' arrives as a character with key 0.
            key_down(key_that_types(text[start]), text[start]);
            key_up(key_that_types(text[start]));
        } else {
            compose(text.substr(start, next - start));
        }
    }
}

void Device::compose(std::u16string_view text)
{
    platform::compose_text(std::u16string(text));
    settle();
}

void Device::tap_done()
{
    const std::optional<RECT> button = shell().done_button;
    if (!button)
        throw std::runtime_error("the title bar shows no Done button");
    tap(button->center());
}

void Device::tap_bar_button(std::u16string_view caption)
{
    tap(area_of(shell().bar_buttons, caption).center());
}

void Device::choose(std::u16string_view caption)
{
    // The arrow key scrolls a long menu, and comes round to its start.
    const auto area = [&] { return area_of(shell().popup_items, caption); };
    // An empty area means that the item is scrolled out of sight. There is at most one press for
    // each entry, so the loop ends. With no menu open it is skipped, and area() throws below.
    for (auto presses = shell().popup_items.size(); presses > 0 && area().empty(); --presses)
        press(VK_DOWN);
    tap(area().center());
}

void Device::dismiss_message_box()
{
    const auto box = message_box();
    if (!box)
        throw std::runtime_error("no message box is open");
    tap(box->ok_button.center());
}

void Device::turn_screen()
{
    platform::turn_screen();
    settle();
}

void Device::set_input_panel_height(int height)
{
    // Runs on the program's thread, as a program of its own that returns at once.
    run([height] { platform::set_input_panel_height(height); });
}

void Device::close_program()
{
    platform::close_program();
    settle();
}

void Device::end_program()
{
    if (!has_ended())
        close_program();
    // Closing may leave a program running, for instance one that sits in a modal loop, so its
    // loops are then made to quit.
    if (!has_ended()) {
        platform::quit_message_loops();
        settle();
    }
}

const platform::Bitmap& Device::screen()
{
    settle();
    return platform::screen();
}

COLORREF Device::pixel(POINT point)
{
    const platform::Bitmap& shown = screen();
    // Checked first, so that a wrong point fails the test with a clear message.
    if (!shown.bounds().contains(point))
        throw std::out_of_range("the point is not on the screen");
    return platform::to_colorref(shown.at(point.x, point.y));
}

void Device::save_screen(const std::filesystem::path& png_file)
{
    const Bytes png = build_png(screen());
    if (!(std::ofstream(png_file, std::ios::binary) << std::string(png.begin(), png.end())))
        throw std::runtime_error("cannot write " + png_file.string());
}

platform::ShellView Device::shell()
{
    settle();
    return platform::shell_view();
}

std::vector<std::u16string> Device::bar_captions()
{
    return captions_of(shell().bar_buttons);
}

std::vector<std::u16string> Device::popup_captions()
{
    return captions_of(shell().popup_items);
}

} // namespace test

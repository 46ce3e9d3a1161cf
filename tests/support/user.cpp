/*
 * Plays the person at the device: starts the program, looks for things on its top form and works
 * them by pen or by keys. has_pen_ chooses between a tap at a computed place and a series of key
 * presses that watches focus or highlight. What cannot be found or reached ends in an exception
 * from cannot_reach. The program has to be running before a form or control is asked for.
 */
#include "tests/support/user.h"

#include "app/win_main.h"
#include "platform/storage/registry.h"
#include "platform/unicode.h"
#include "skinner/controls/control_button_base.h"
#include "skinner/form/form.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// More presses of Down than any menu, list or form of the tests needs.
constexpr int most_steps = 30;

[[noreturn]] void cannot_reach(std::u16string_view what)
{
    throw std::runtime_error("the user cannot reach " + platform::to_utf8(what));
}

void press_down_until(Device& device, std::u16string_view what,
                      const std::function<bool()>& is_there)
{
    // Looks before each press, so nothing is pressed if the goal is already reached. After 30
    // presses without success it throws.
    for (int step = 0; !is_there(); ++step) {
        if (step == most_steps)
            cannot_reach(what);
        device.press(VK_DOWN);
    }
}

// The last form in the list counts as the top one. A press can change that list, so ask again
// afterwards instead of keeping the reference.
skinner::Form& top_form()
{
    if (skinner::Form::forms().empty())
        cannot_reach(u"a program that is not running");
    return *skinner::Form::forms().back();
}

void install_program(const fs::path& folder)
{
    const fs::path built = PELTORA_BIN_DIR;
    // Two kinds of entry are copied, files and whole folders, and the folders need the recursive
    // option.
    for (const char* name : {"skins", "help", "Chinese.lng", "English.lng"})
        fs::copy(built / name, folder / name, fs::copy_options::recursive);
}

// The order counts: view() reports the first visible panel, and find_control searches them in this
// order.
constexpr std::u16string_view panel_ids[] = {u"panelFile", u"panelStart", u"panelFinish",
                                             u"panelSave"};

} // namespace

User::User(DeviceKind kind, SIZE screen)
    : device_(kind, screen)
    , has_pen_(kind != DeviceKind::Smartphone)
{
    install_program(device_.storage().layout().executable.parent_path());
}

User::~User()
{
    // The running program writes to exit_status_ through `this`, so it must end before the members
    // are destroyed.
    device_.end_program();
}

void User::start_program()
{
    // Clears the status of an earlier run, which accept_name would take for the end of this one.
    exit_status_.reset();
    device_.run([this] { exit_status_ = WinMain(u""); });
}

// A visible panel goes before the form's name, so steps that share one form can be told apart.
std::u16string User::view() const
{
    for (const std::u16string_view id : panel_ids) {
        const skinner::Control* panel = top_form().find_control(id);
        if (panel && panel->is_visible())
            return panel->id();
    }
    return top_form().form_name();
}

std::u16string User::text(std::u16string_view key) const
{
    return top_form().properties().translate(key);
}

std::vector<std::u16string> User::listed_names() const
{
    std::vector<std::u16string> names;
    for (int row = 0; row < files().row_count(); ++row)
        names.push_back(files().item_at(row).name);
    return names;
}

// The fraction runs across the width, and the height is halved. A control at x = 10 that is 200
// wide gives x = 60 for 0.25.
POINT User::point_on(std::u16string_view id, double fraction) const
{
    const skinner::Control& target = find_control(id);
    const liba::Point corner = top_form().window_position() + target.position();
    return {corner.x + static_cast<int>(target.size().x * fraction),
            corner.y + target.size().y / 2};
}

void User::open(std::u16string_view name)
{
    const std::vector<std::u16string> names = listed_names();
    const int row = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A name that is not listed gives a row equal to the count.
    if (row == files().row_count())
        cannot_reach(name);

    if (has_pen_) {
        const int row_height = files().get_scaled_int(u"ItemHeight", 0);
        const POINT middle = point_on(u"lstFiles");
        // Half the list's height above its middle is its top. With rows of 20, row 2 is tapped 40
        // + 10 = 50 below that, which holds while the list is not scrolled.
        device_.tap(
            {middle.x, middle.y - files().size().y / 2 + row * row_height + row_height / 2});
        return;
    }
    // Moves one row at a time and reads the selection again after each press.
    while (files().selected_row() != row)
        device_.press(files().selected_row() < row ? VK_DOWN : VK_UP);
    device_.press(VK_RETURN);
}

void User::press(std::u16string_view id)
{
    auto& button = control<skinner::ControlButtonBase>(id);
    const std::u16string caption = button.text();
    if (!button.is_visible())
        cannot_reach(id);

    if (has_pen_) {
        device_.tap(point_on(id));
    } else if (button.can_focus()) {
        // Without a pen there are three ways, tried in this order: move the focus to the button,
        // use the soft key that bears its caption, or open the menu with the right soft key and
        // choose the caption there.
        press_down_until(device_, id, [&] { return button.has_focus(); });
        device_.press(VK_RETURN);
    } else if (std::ranges::count(device_.bar_captions(), caption) > 0) {
        press_bar_button(caption);
    } else {
        device_.press_right_soft_key();
        choose(caption);
    }
}

void User::press_bar_button(std::u16string_view caption)
{
    // The first caption belongs to the left soft key and the second to the right one.
    const std::vector<std::u16string> captions = device_.bar_captions();
    if (has_pen_)
        device_.tap_bar_button(caption);
    else if (captions.at(0) == caption)
        device_.press_left_soft_key();
    else if (captions.at(1) == caption)
        device_.press_right_soft_key();
    else
        cannot_reach(caption);
}

void User::choose(std::u16string_view caption)
{
    if (has_pen_) {
        device_.choose(caption);
        return;
    }
    press_down_until(device_, caption, [&] {
        // The items are fetched again at each step, since a press moves the highlight.
        return std::ranges::any_of(device_.shell().popup_items,
                                   [&](const platform::ItemView& item) {
                                       return item.highlighted && item.caption == caption;
                                   });
    });
    device_.press(VK_RETURN);
}

void User::choose_from_menu(std::u16string_view key)
{
    // Both are keys of the skin's texts and are translated, as the bar and the menu are searched
    // by caption. The language's name in choose_language is passed as it is.
    press_bar_button(text(u"Menu"));
    choose(text(key));
}

void User::choose_language(std::u16string_view name)
{
    choose_from_menu(u"Menu_Language");
    choose(name);
}

void User::mark(std::u16string_view name, std::chrono::milliseconds start,
                std::chrono::milliseconds end)
{
    constexpr auto pause_before_playing = 1s;
    open(name);
    // Counts one second before playback, so `start` is measured in the sound. For 2 s to 5 s it
    // waits 3 s, presses, waits another 3 s and presses again.
    device_.advance(pause_before_playing + start);
    press(u"btnStart");
    device_.advance(end - start);
    press(u"btnFinish");
}

void User::accept_name()
{
    press(u"btnOk");
    // The exit status is tested first, because view() throws once there is no form left.
    if (!device_.advance_until([this] { return exit_status_ || view() != u"FormConverting"; }))
        cannot_reach(u"the end of the conversion");
}

skinner::Control& User::find_control(std::u16string_view id) const
{
    if (skinner::Control* found = top_form().find_control(id))
        return *found;
    // Controls inside a panel are looked up in the panel's own container. A panel that this form
    // lacks is passed over, and a hidden one is searched too.
    for (const std::u16string_view panel_id : panel_ids) {
        skinner::Control* panel = top_form().find_control(panel_id);
        if (skinner::Control* found = panel ? panel->child_container()->find_control(id) : nullptr)
            return *found;
    }
    cannot_reach(id);
}

std::u16string ring_tone_folder()
{
    const bool is_phone = platform::device_model().kind == DeviceKind::Smartphone;
    return is_phone ? u"\\My Documents" : u"\\Windows\\Rings";
}

std::optional<std::u16string> assigned_ring_tone()
{
    const auto value = platform::read_registry_value(
        u"HKEY_CURRENT_USER\\ControlPanel\\Sounds\\RingTone0", u"Sound");
    if (!value)
        return std::nullopt;
    // Throws if the value is there but is not text.
    return std::get<std::u16string>(*value);
}

} // namespace test

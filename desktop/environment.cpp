/*
 * Reads the device's kind, screen and folders from the environment. Unset variables get defaults
 * where there are any, and what cannot be used ends in an EnvironmentError whose message says what
 * is wrong. The model and the volume are read by separate calls that share no state.
 */
#include "desktop/environment.h"

#include "platform/storage/volume.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace desktop {

namespace {

using platform::DeviceKind;

constexpr int min_screen_side = 176;
constexpr int max_screen_side = 2048;

std::string variable(const char* name, const char* fallback)
{
    // An empty value counts as unset, so `PELTORA_SCREEN=` also gives 480x640.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Whatever the value holds, the message stays one line.
std::string in_quotes(std::string value)
{
    // The character is taken as unsigned because the bytes of UTF-8 text beyond ASCII are negative
    // where char is signed, and would all turn into question marks.
    std::ranges::replace_if(
        value, [](unsigned char character) { return character < ' '; }, '?');
    return '"' + value + '"';
}

DeviceKind parse_device_kind(const std::string& value)
{
    if (value == "pocket-pc")
        return DeviceKind::PocketPC;
    if (value == "pocket-pc-classic")
        return DeviceKind::PocketPCClassic;
    if (value == "smartphone")
        return DeviceKind::Smartphone;
    throw EnvironmentError("PELTORA_DEVICE is " + in_quotes(value) +
                           ", but must be pocket-pc, pocket-pc-classic or smartphone");
}

std::optional<int> parse_screen_side(std::string_view text)
{
    int side = 0;
    const char* const end = text.data() + text.size();
    // The pointer check refuses text with anything after the number, such as "480px". The error
    // code needs no check: empty text and a number too large for an int both leave `side` at 0,
    // which is below the minimum.
    if (std::from_chars(text.data(), end, side).ptr != end || side < min_screen_side ||
        side > max_screen_side)
        return std::nullopt;
    return side;
}

SIZE parse_screen(const std::string& value)
{
    // Splits at the first x, so "480x640x2" leaves "640x2" for the height, which is refused. A
    // capital X is not a separator.
    if (const std::size_t cross = value.find('x'); cross != std::string::npos) {
        const std::optional<int> width = parse_screen_side(value.substr(0, cross));
        const std::optional<int> height = parse_screen_side(value.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw EnvironmentError("PELTORA_SCREEN is " + in_quotes(value) +
                           ", but must be WIDTHxHEIGHT, such as 480x640, with each side from " +
                           std::to_string(min_screen_side) + " to " +
                           std::to_string(max_screen_side));
}

} // namespace

platform::DeviceModel device_model_from_environment()
{
    return {.kind = parse_device_kind(variable("PELTORA_DEVICE", "pocket-pc")),
            .screen = parse_screen(variable("PELTORA_SCREEN", "480x640"))};
}

void mount_volume_from_environment()
{
    const auto layout = platform::VolumeLayout::from_environment();
    if (layout.root.empty())
        throw EnvironmentError(
            "there is no HOME, so PELTORA_ROOT must name a folder for the device");
    switch (platform::mount_volume(layout)) {
    case platform::MountResult::Mounted:
        return;
    case platform::MountResult::NoRoom:
        throw EnvironmentError("there is no room for the device's folders in " +
                               in_quotes(layout.root));
    // Leaves the switch for the throw below, which also catches a result that has no case here, so
    // the function returns only when the volume is mounted.
    case platform::MountResult::CannotWrite:
        break;
    }
    throw EnvironmentError("cannot create the device's folders in " + in_quotes(layout.root) +
                           "; PELTORA_ROOT must name a folder that can be written to");
}

} // namespace desktop

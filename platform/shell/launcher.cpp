/*
 * Turns a device path or a web address into one string and hands it to the launcher last set,
 * whose answer becomes the result.
 */
#include "platform/shell/launcher.h"

#include "platform/storage/file_system.h"
#include "platform/storage/volume.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

Launcher current_launcher;

bool launch(const std::string& target)
{
    // Calling an empty std::function throws, so it is tested first.
    return current_launcher && current_launcher(target);
}

bool begins_with_scheme(std::string_view address)
{
    const std::size_t colon = address.find(':');
    // "mailto:x" has a scheme; "a.b:80" has a dot before the colon and has none. Without the test
    // for colon > 0, ":x" would pass, since all_of holds for an empty range.
    return colon != std::string_view::npos && colon > 0 &&
           std::ranges::all_of(address.substr(0, colon),
                               [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

} // namespace

void set_launcher(Launcher launcher)
{
    current_launcher = std::move(launcher);
}

bool open_document(std::u16string_view path)
{
    const auto host = host_path(path);
    return host && find_entry(path) && launch(host->string());
}

bool open_address(std::u16string_view address)
{
    const std::string target = to_utf8(address);
    return !target.empty() && launch(begins_with_scheme(target) ? target : "http://" + target);
}

} // namespace platform

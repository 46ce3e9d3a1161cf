#pragma once

// Opens documents and web addresses with whatever the host uses for them.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Receives one argument: an absolute host path, or an address that begins with its scheme. Neither
// can be taken for an option.
using Launcher = std::function<bool(const std::string& target)>;

// Without a launcher nothing opens.
void set_launcher(Launcher launcher);

// False when the device has no such file.
bool open_document(std::u16string_view path);

// An address without a scheme is a web address, as it is to a browser.
bool open_address(std::u16string_view address);

} // namespace platform

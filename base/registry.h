#pragma once

// Registry values by a path such as "HKEY_CURRENT_USER\Software\Norvel".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The key of the program's own switches.
inline constexpr std::u16string_view program_registry_key = u"HKEY_CURRENT_USER\\Software\\Norvel";

struct RegistryPath {
    std::u16string_view root;
    std::u16string_view subkey;
};

// Nothing when the path does not begin with the name of a root key.
std::optional<RegistryPath> registry_split_path(std::u16string_view path);

bool registry_write_string(std::u16string_view path, std::u16string_view name,
                           std::u16string_view text);

// Creates a missing key. `value` stays as it is unless the registry has a number of that name, so
// it carries the default. False when the key cannot be opened.
bool registry_read_dword(std::u16string_view path, std::u16string_view name, std::uint32_t& value);

} // namespace os

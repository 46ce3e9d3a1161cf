#pragma once

// The device's registry, kept in \Windows\registry.ini for a person to read and edit:
//
//     [HKEY_CURRENT_USER\Software\Norvel]
//     Log=1
//     Name="text"
//
// The text is UTF-8, or whatever a mark at its start says: UTF-8, or UTF-16 of either byte order.
// It is written back in the encoding that it came in, and with the line ends of its first line. A
// file that holds no text in its encoding is neither read nor written, so that it stays as it was.
//
// Keys and names match without regard to case. Lines that mean nothing are kept as they are. The
// file is read again only when it has changed, as its change time tells, or while that time is not
// yet two seconds older than the moment of the reading, as a file system may keep a time no finer.
// So a person's edit counts from the next read on, even one that puts the file's time back, and one
// made while a write waits for the medium is kept: the write is made again on what they left.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using RegistryValue = std::variant<std::uint32_t, std::u16string>;

// True when the key exists afterwards.
bool create_registry_key(std::u16string_view key);

std::optional<RegistryValue> read_registry_value(std::u16string_view key, std::u16string_view name);

// Creates the key when it is missing. Neither a key nor a name nor a text can hold a line break,
// a NUL or a lone surrogate, nor a key or a name a blank at either end, nor a name a "=": what the
// file's lines cannot give back is refused.
bool write_registry_value(std::u16string_view key, std::u16string_view name,
                          const RegistryValue& value);

} // namespace platform

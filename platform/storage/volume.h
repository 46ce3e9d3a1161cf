#pragma once

// Where the device's folders lie on the host, and how a device path becomes a host path.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct VolumeLayout {
    std::filesystem::path root;         // the device's "\"
    std::filesystem::path executable;   // its folder is "\Program Files\Peltora"
    std::filesystem::path storage_card; // "\Storage Card"; empty when the slot is empty

    // From PELTORA_ROOT, XDG_DATA_HOME and HOME. This is what is mounted when nobody says
    // otherwise.
    static VolumeLayout from_environment();
};

enum class MountResult {
    Mounted,
    NoRoom,      // the host's volume, or the user's share of it, is full
    CannotWrite, // the root is no folder, or one that may not be written to
};

// Makes `layout` the device's storage and creates the root and the special folders in it.
MountResult mount_volume(const VolumeLayout& layout);
VolumeLayout mounted_volume();

// The values are the shell's CSIDL numbers.
enum class SpecialFolder {
    Programs = 2,
    Personal = 5,
    Startup = 7,
    StartMenu = 11,
    Windows = 36,
    ProgramFiles = 38,
};

std::u16string special_folder_path(SpecialFolder folder);

// The executable's path on the device.
std::u16string module_file_name();

// The host's file systems hold a name of at most this many bytes in UTF-8.
inline constexpr std::size_t max_file_name_bytes = 255;

// Whether the device can spell `name` as the name of one file or folder, and the host hold it.
bool is_valid_file_name(std::u16string_view name);

// Whether a folder lists an entry of this name: the device hides those that begin with a dot.
bool is_listed_file_name(std::u16string_view name);

// The absolute host path behind a device path, whether or not the file exists. Names match without
// regard to case, an exact match first, and ".." stops at the root. Nothing for an empty path or a
// name that the device cannot spell.
std::optional<std::filesystem::path> host_path(std::u16string_view path);

// Whether the device sees the host's entry as read-only: its owner may not write it. This holds
// whoever runs the program, root too, since the device knows only the attribute.
bool is_read_only(const std::filesystem::path& host);

// The names that a folder shows beyond those of its host folder.
std::vector<std::u16string> mount_points_in(std::u16string_view folder);

} // namespace platform

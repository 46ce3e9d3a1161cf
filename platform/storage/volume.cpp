/*
 * Turns device paths into host paths through the layout that is mounted. A path is split into
 * names, the first mount that it begins with gives the host folder, and the remaining names are
 * matched one by one below it. The layout is shared by the process: mount_volume sets it, or else
 * the first call of mounted_volume takes it from the environment, and both create the special
 * folders. Callers get a copy, so a later mount does not change what they hold.
 */
#include "platform/storage/volume.h"

#include "platform/storage/storage_faults.h"
#include "platform/unicode.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <span>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A device path as the names that lead from the root.
using Names = std::vector<std::u16string>;

// A host folder that appears at a device path.
struct Mount {
    // Empty for the root, which every path begins with.
    Names at;
    fs::path folder;
};

constexpr std::u16string_view program_folder = u"\\Program Files\\Peltora";
constexpr std::u16string_view storage_card_folder = u"\\Storage Card";

constexpr std::array special_folders = {
    SpecialFolder::Programs,  SpecialFolder::Personal, SpecialFolder::Startup,
    SpecialFolder::StartMenu, SpecialFolder::Windows,  SpecialFolder::ProgramFiles,
};

// Held while the special folders are created too, so nothing on that way may call mounted_volume
// or host_path, which would lock it again.
std::mutex volume_mutex;

std::optional<VolumeLayout>& volume()
{
    static std::optional<VolumeLayout> layout;
    return layout;
}

fs::path environment_path(const char* name)
{
    const char* value = std::getenv(name);
    std::error_code error;
    // An unset and an empty variable both give an empty path. A relative one is made absolute now,
    // so a later change of the working folder does not move it.
    return value && *value ? fs::absolute(value, error) : fs::path();
}

// Empty names and "." are dropped, so doubled and trailing separators do no harm. "\My
// Documents\..\Windows/" pushes the first name, drops it at ".." and ends as "Windows" alone.
std::optional<Names> split(std::u16string_view path)
{
    Names names;
    while (!path.empty()) {
        const std::u16string_view name = path.substr(0, path.find_first_of(u"\\/"));
        // The last name may have no separator after it, hence the limit.
        path.remove_prefix(std::min(name.size() + 1, path.size()));

        if (name == u"..") {
            if (!names.empty())
                names.pop_back();
        } else if (is_valid_file_name(name)) {
            names.emplace_back(name);
        } else if (!name.empty() && name != u".") {
            return std::nullopt;
        }
    }
    return names;
}

bool begins_with(std::span<const std::u16string> names, std::span<const std::u16string> start)
{
    // The sizes are compared first, as first() must not ask for more names than there are.
    return names.size() >= start.size() &&
           std::ranges::equal(names.first(start.size()), start, {}, to_lower, to_lower);
}

// The root comes last, so the first mount that a path begins with is the one that holds it.
std::vector<Mount> mounts_of(const VolumeLayout& layout)
{
    std::vector<Mount> mounts = {{*split(program_folder), layout.executable.parent_path()}};
    // Without a card the name is an ordinary one below the root.
    if (!layout.storage_card.empty())
        mounts.push_back({*split(storage_card_folder), layout.storage_card});
    mounts.push_back({{}, layout.root});
    return mounts;
}

// When nothing matches, the path keeps the caller's spelling, which is the one that a new file
// then gets.
fs::path match_in_folder(const fs::path& folder, std::u16string_view name)
{
    std::error_code error;
    const fs::path exact = folder / to_utf8(name);
    // The link itself is asked, not its target, so a link that leads nowhere still counts as
    // present.
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;

    // The lowest of several matches, so that the answer does not depend on the host's order.
    const std::u16string wanted = to_lower(name);
    std::optional<fs::path> match;
    // A folder that is missing or cannot be read ends the loop through the error code, without an
    // exception.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        // For "readme.txt" beside "README.TXT" and "Readme.txt", the first is kept, as "E" sorts
        // before "e".
        if (to_lower(to_utf16(entry->path().filename().native())) == wanted)
            match = std::min(match.value_or(entry->path()), entry->path());
    }
    return match.value_or(exact);
}

fs::path descend(fs::path folder, std::span<const std::u16string> names)
{
    for (const std::u16string& name : names)
        folder = match_in_folder(folder, name);
    return folder;
}

// A new folder takes room on the volume, so a full one refuses it as the host's does.
std::error_code create_folders(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return {};
    // Without a planned limit the optional is empty, which does not equal 0.
    if (faults::free_bytes() == 0)
        return std::make_error_code(std::errc::no_space_on_device);
    fs::create_directories(folder, error);
    return error;
}

MountResult create_special_folders(const fs::path& root)
{
    if (root.empty())
        return MountResult::CannotWrite;
    for (const SpecialFolder folder : special_folders) {
        // Going through descend finds a folder that exists in another case, instead of making a
        // second one beside it.
        const std::error_code error =
            create_folders(descend(root, *split(special_folder_path(folder))));
        // A used-up quota has no name in std::errc, so its errno value is compared in the generic
        // category.
        if (error == std::errc::no_space_on_device ||
            error == std::error_condition(EDQUOT, std::generic_category()))
            return MountResult::NoRoom;
        if (error)
            return MountResult::CannotWrite;
    }
    return MountResult::Mounted;
}

} // namespace

VolumeLayout VolumeLayout::from_environment()
{
    VolumeLayout layout;
    std::error_code error;
    layout.executable = fs::read_symlink("/proc/self/exe", error);
    layout.root = environment_path("PELTORA_ROOT");
    // A root given outright leaves the card slot empty, as HOME is not looked at.
    if (!layout.root.empty())
        return layout;

    layout.storage_card = environment_path("HOME");
    if (const fs::path data = environment_path("XDG_DATA_HOME"); !data.empty())
        layout.root = data / "peltora";
    else if (!layout.storage_card.empty())
        layout.root = layout.storage_card / ".local/share/peltora";
    return layout;
}

MountResult mount_volume(const VolumeLayout& layout)
{
    const std::scoped_lock lock(volume_mutex);
    // Set before the folders are created, so the layout stays mounted whatever the result says.
    volume() = layout;
    return create_special_folders(layout.root);
}

VolumeLayout mounted_volume()
{
    const std::scoped_lock lock(volume_mutex);
    if (!volume()) {
        volume() = VolumeLayout::from_environment();
        create_special_folders(volume()->root);
    }
    return *volume();
}

std::u16string special_folder_path(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Programs:
        return u"\\Windows\\Start Menu\\Programs";
    case SpecialFolder::Personal:
        return u"\\My Documents";
    case SpecialFolder::Startup:
        return u"\\Windows\\StartUp";
    case SpecialFolder::StartMenu:
        return u"\\Windows\\Start Menu";
    case SpecialFolder::Windows:
        return u"\\Windows";
    case SpecialFolder::ProgramFiles:
        return u"\\Program Files";
    }
    return {};
}

std::u16string module_file_name()
{
    // The folder is the fixed device one and only the file name comes from the host: "/opt/x/app"
    // gives "\Program Files\Peltora\app".
    return std::u16string(program_folder) + u'\\' +
           to_utf16(mounted_volume().executable.filename().native());
}

bool is_valid_file_name(std::u16string_view name)
{
    // The length counts UTF-8 bytes, not units: 127 Cyrillic letters of two bytes each fit, 128
    // make 256 and do not.
    return !name.empty() && name != u"." && name != u".." &&
           name.find_first_of(u"\\/:*?\"<>|") == std::u16string_view::npos &&
           std::ranges::none_of(name, [](char16_t unit) { return unit < u' '; }) &&
           to_utf8(name).size() <= max_file_name_bytes;
}

bool is_listed_file_name(std::u16string_view name)
{
    return !name.starts_with(u'.') && is_valid_file_name(name);
}

std::optional<fs::path> host_path(std::u16string_view path)
{
    const std::optional<Names> names = split(path);
    // "\" alone splits into no names and leads to the root, so only the path itself is tested for
    // being empty.
    if (path.empty() || !names)
        return std::nullopt;

    for (const Mount& mount : mounts_of(mounted_volume())) {
        // A mount whose host folder is unknown is passed over, and the path falls to a later one.
        // With a card, "\storage card\a.txt" loses one name to the mount and "a.txt" is sought in
        // the card's folder.
        if (begins_with(*names, mount.at) && !mount.folder.empty())
            return descend(mount.folder, std::span(*names).subspan(mount.at.size()));
    }
    return std::nullopt;
}

bool is_read_only(const fs::path& host)
{
    struct stat status {};
    // An entry that cannot be examined, such as a missing one, counts as writable.
    return stat(host.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

std::vector<std::u16string> mount_points_in(std::u16string_view folder)
{
    std::vector<std::u16string> found;
    if (const std::optional<Names> names = split(folder)) {
        for (const Mount& mount : mounts_of(mounted_volume())) {
            // Only mounts exactly one level down count: "\" shows "Storage Card" when there is
            // one, and "\Program Files" shows "Peltora".
            if (mount.at.size() == names->size() + 1 && begins_with(mount.at, *names))
                found.push_back(mount.at.back());
        }
    }
    return found;
}

} // namespace platform

#include "base/file_system.h"

#include "base/path.h"

#include <vector>

namespace os {

namespace {

// False once the finder has asked to stop.
bool walk_folder(Finder& finder, std::u16string_view folder, std::u16string_view file_pattern,
                 std::u16string_view folder_pattern, Walk walk)
{
    // There is no current folder on the device: a path without one starts at the root.
    const std::u16string native_folder = folder.empty() ? u"\\" : native_path(folder);

    // Each entry costs a look at the host's file, so one pattern for both lists the folder once.
    const std::vector<platform::FolderEntry> matching_files =
        platform::list_folder(native_folder, file_pattern);
    const std::vector<platform::FolderEntry> matching_folders =
        folder_pattern == file_pattern ? matching_files
                                       : platform::list_folder(native_folder, folder_pattern);

    for (const auto& entry : matching_files) {
        if (!entry.is_folder && !finder.on_file(join_path(folder, entry.name)))
            return false;
    }
    for (const auto& entry : matching_folders) {
        if (!entry.is_folder)
            continue;
        const std::u16string path = join_path(folder, entry.name);
        if (!finder.on_folder(path))
            return false;
        if (walk == Walk::Recursive &&
            !walk_folder(finder, path, file_pattern, folder_pattern, walk))
            return false;
    }
    return true;
}

} // namespace

FileInfo::FileInfo(std::u16string_view path)
    : entry_(platform::find_entry(strip_trailing_separator(native_path(path))))
{
}

void find_files(Finder& finder, std::u16string_view folder, std::u16string_view file_pattern,
                std::u16string_view folder_pattern, Walk walk)
{
    walk_folder(finder, folder, file_pattern, folder_pattern, walk);
}

double free_space(std::u16string_view folder)
{
    return static_cast<double>(platform::free_bytes(native_path(folder)).value_or(0));
}

void create_directories(std::u16string_view path)
{
    const std::u16string folder = native_path(path);
    if (folder.empty())
        return;
    create_directories(parent_folder(folder));
    platform::create_folder(strip_trailing_separator(folder));
}

void delete_file(std::u16string_view path)
{
    platform::delete_file(native_path(path));
}

void delete_draft(std::u16string_view path)
{
    platform::delete_draft(native_path(path));
}

bool move_file(std::u16string_view from, std::u16string_view to)
{
    return platform::move_file(native_path(from), native_path(to));
}

bool is_same_file(std::u16string_view first, std::u16string_view second)
{
    return platform::is_same_file(native_path(first), native_path(second));
}

} // namespace os

#pragma once

// Services on files and folders. Every path may begin with a macro.

#include "platform/storage/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// What the file system knew about a path when the object was made. The root is never found.
class FileInfo {
public:
    explicit FileInfo(std::u16string_view path);

    bool exists() const { return entry_.has_value(); }
    bool is_folder() const { return entry_ && entry_->is_folder; }
    std::int64_t size() const { return entry_ ? entry_->size : 0; }

private:
    std::optional<platform::FolderEntry> entry_;
};

// Receives the entries of a folder walk. An answer of false ends the walk.
class Finder {
public:
    virtual ~Finder() = default;

    virtual bool on_file(const std::u16string& /*path*/) { return true; }
    virtual bool on_folder(const std::u16string& /*path*/) { return true; }
};

enum class Walk { Flat, Recursive };

// Reports the matching files, then the matching folders, as `folder` joined with their names.
void find_files(Finder& finder, std::u16string_view folder, std::u16string_view file_pattern,
                std::u16string_view folder_pattern, Walk walk = Walk::Flat);

// The bytes available on the volume that holds `folder`; 0 when that cannot be told.
double free_space(std::u16string_view folder);

// Creates every missing folder of the path. Callers learn of a failure when they use it.
void create_directories(std::u16string_view path);

void delete_file(std::u16string_view path);

// Deletes a draft that the program made, whatever its mode, unless a writer holds it open.
void delete_draft(std::u16string_view path);

// Takes the place of a file at `to` in one step.
bool move_file(std::u16string_view from, std::u16string_view to);

// Whether two paths lead to one existing file, under whatever names.
bool is_same_file(std::u16string_view first, std::u16string_view second);

} // namespace os

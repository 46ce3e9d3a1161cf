#pragma once

// The device's folders and whole files. Every path is a device path.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FolderEntry {
    std::u16string name;
    bool is_folder = false;
    std::int64_t size = 0;
};

std::optional<FolderEntry> find_entry(std::u16string_view path);

// The entries of a folder whose names match `pattern`, sorted by name. "*" stands for any run of
// characters and "?" for one; case does not count. Names that begin with a dot are not listed.
std::vector<FolderEntry> list_folder(std::u16string_view folder, std::u16string_view pattern);

// Whether two paths lead to one existing file, under whatever names.
bool is_same_file(std::u16string_view first, std::u16string_view second);

// The bytes that can still be written on the volume that holds `folder`.
std::optional<std::int64_t> free_bytes(std::u16string_view folder);

bool create_folder(std::u16string_view path);

// A read-only file stays, as the device keeps it.
bool delete_file(std::u16string_view path);

// Deletes the program's own draft whatever its mode, unless a writer holds it open: one that an
// interrupted write left, and a umask made read-only, would otherwise keep every later write off.
// True when none is left.
bool delete_draft(std::u16string_view path);

// Takes the place of a file at `to` in one step, unless that one is read-only. The folder is
// flushed afterwards, so that the new name outlasts a power cut.
bool move_file(std::u16string_view from, std::u16string_view to);

std::optional<std::string> read_whole_file(std::u16string_view path);

// Writes beside the file and renames, so a failure or a crash leaves the old contents or the new.
// The data and then the folder are flushed before the write counts as done. The file stays what
// it was: its mode, its owner and group as far as the process may set them, and a link stays a
// link while the file that it names is replaced. Only a new file takes the umask's mode. The
// draft is its owner's alone until it is whole, when it takes the file's attributes. A
// read-only file, or one that the process may not write, keeps its contents. A write that is bound
// to be refused, to such a file or into a folder that cannot be written, is refused before a byte
// is written.
bool replace_whole_file(std::u16string_view path, std::string_view contents);

} // namespace platform

#pragma once

// The device's folders and whole files. Every path is a device path.

#include <cstdint>
#include <functional>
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
// A link at a draft's name goes too, and what it names stays as it is. True when none is left.
bool delete_draft(std::u16string_view path);

// Takes the place of a file at `to` in one step, unless that one is read-only. The folder is
// flushed afterwards where the host can, so that the new name outlasts a power cut; the file is in
// place by then, and a folder that cannot be flushed does not undo it.
bool move_file(std::u16string_view from, std::u16string_view to);

std::optional<std::string> read_whole_file(std::u16string_view path);

// Makes what a file is to hold from what it holds now, or from nothing when it is not there;
// nothing gives the write up.
using RemakeContents =
    std::function<std::optional<std::string>(const std::optional<std::string>& now)>;

// Writes beside the file and renames, so a failure or a crash leaves the old contents or the new.
// The data is flushed before the rename, which a failed flush refuses, and the folder after it, as
// move_file says. The draft is made open to its owner alone; once it is written it takes what the
// file was: its owner and group as far as the process may set them, its extended attributes and
// access list, and its mode, without ever widening access (see File::take_attributes). Nothing
// but a plain file gives its draft anything: a new file, or one in the place of a pipe, takes the
// umask's mode.
//
// A link stays a link while the file that it names is replaced, or made where it names when there
// is none yet; a link is followed only to a plain file, or to a name in a folder that exists, so
// that a device, a pipe or a folder is never replaced through one. A read-only file, or one that
// the process may not write, keeps its contents. A write that is bound to be refused, to such a
// file or into a folder that cannot be written, is refused before a byte is written.
//
// A person may edit the file, change its mode, move it or put a link at its name while the data
// waits for the medium. So just before the rename the way is looked at again: where the name now
// leads, and the stamp (size, times, mode and owner) of the file there. When either is not what
// it was as the try began, the write is made again on what the name now leads to: `remake` gives
// the contents from what that file holds, and without it the same contents are written again. A
// file that has since become read-only keeps what it now holds, and so does one that keeps
// changing beyond a few tries.
bool replace_whole_file(std::u16string_view path, std::string_view contents,
                        const RemakeContents& remake = {});

} // namespace platform

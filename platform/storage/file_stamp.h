#pragma once

// What a host's file is as far as its status tells. Whoever else writes the file changes its
// change time, which no tool can set back, and usually its size, its time or, in replacing it, the
// file itself; a change of its mode or owner shows too.

#include <sys/stat.h>

#include <cstdint>

namespace platform {

// A file's time as the file system gives it, compared without arithmetic: any time can be held.
struct FileTime {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    auto operator<=>(const FileTime&) const = default;
};

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    FileTime modified = {};
    FileTime changed = {};
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;

    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stamp_of(const struct stat& status)
{
    return {.exists = true,
            .device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec},
            .changed = {status.st_ctim.tv_sec, status.st_ctim.tv_nsec},
            .mode = status.st_mode,
            .owner = status.st_uid,
            .group = status.st_gid};
}

} // namespace platform

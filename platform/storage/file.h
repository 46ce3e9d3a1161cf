#pragma once

#include "platform/descriptor.h"
#include "platform/storage/file_stamp.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

// An open file of the device. Others may read it meanwhile, but not write it.
class File {
public:
    enum class Access {
        Read,      // the file must exist
        Overwrite, // created, or emptied
        Write,     // created, or kept as it is
        ReadWrite, // likewise
        Draft,     // made as a draft (see open_draft) with the mode of a new file
    };

    // The modes that a file is made with, less the umask: any new file's, and that of a draft
    // which is to take the place of a file that may be private.
    static constexpr mode_t new_file_mode =
        S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    static constexpr mode_t owner_only_mode = S_IRUSR | S_IWUSR;

    // Null when the path names no regular file that can be opened this way. A read-only file
    // opens only to be read.
    static std::unique_ptr<File> open(std::u16string_view path, Access access);

    // A draft is written beside the file whose place it takes once it is whole, and its writer
    // holds it until then. Its path is the host's, since a link may lead the file out of the
    // device's folders. It is always made as a new name (O_EXCL), so that it is never opened
    // through a link nor over a file that is there: what stands at its name gives way first, as
    // remove_draft says, and the draft is null when that cannot be removed or another writer
    // holds it. It is made with `mode` less the umask.
    static std::unique_ptr<File> open_draft(const std::filesystem::path& host, mode_t mode);

    // Removes a draft that no writer holds, whatever its mode: one that an interrupted write left.
    // A link at a draft's name is no draft, and only the link itself goes; what it names is never
    // touched. True when nothing is left at the name.
    static bool remove_draft(const std::filesystem::path& host);

    // Gives a draft what makes the file at `replaced`, which `status` describes, what it is: its
    // owner and group as far as the process may set them, then its extended attributes, its access
    // list among them, as far as the host's file system keeps them, and then its mode. Access is
    // never widened meanwhile or by what cannot be carried: where the access list stays behind,
    // the group has what the list gave the file's own group, and where the group cannot be kept,
    // the draft's group, which is another, has nothing.
    void take_attributes(const std::filesystem::path& replaced, const struct stat& status);

    // Both give the number of bytes moved.
    std::size_t read(std::span<std::byte> buffer);
    std::size_t write(std::span<const std::byte> bytes);

    // Waits until what was written is on the medium.
    bool flush();

    std::int64_t size() const;
    std::int64_t position() const { return position_; }
    void set_position(std::int64_t position) { position_ = position; }

    // A file that open() gives is stamped as it opens, before anything is read from it or written
    // to it; a draft has a stamp of no file.
    const FileStamp& stamp() const { return stamp_; }

    // Whether the file is still as it was stamped: nobody has written it, nor changed its mode, its
    // owner or its links, since.
    bool is_unchanged() const;

private:
    explicit File(int descriptor);

    static std::unique_ptr<File> open_on_host(const std::filesystem::path& host, Access access);

    Descriptor descriptor_;
    FileStamp stamp_;
    std::int64_t position_ = 0;
};

} // namespace platform

#include "platform/storage/file.h"

#include "platform/storage/extended_attributes.h"
#include "platform/storage/storage_faults.h"
#include "platform/storage/volume.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace platform {

namespace {

int open_flags(File::Access access)
{
    // Without O_NONBLOCK a pipe that bears a song's name would hang the caller.
    constexpr int always = O_CLOEXEC | O_NONBLOCK;
    if (access == File::Access::Read)
        return always | O_RDONLY;
    return always | O_CREAT | (access == File::Access::ReadWrite ? O_RDWR : O_WRONLY);
}

// Repeats pread or pwrite until all the bytes have moved or no more will.
template <typename Byte, typename Call>
std::size_t transfer(Call call, int descriptor, std::span<Byte> bytes, std::int64_t& position)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t moved = call(descriptor, &bytes[done], bytes.size() - done, position);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            break;
        done += moved;
        position += moved;
    }
    return done;
}

// Whether the writer now holds the file that `host` names. One that was removed or replaced before
// the lock was taken is no longer the file of that name. A host file system that has no locks
// lets every writer through.
bool is_locked_by_this_writer(int descriptor, const std::filesystem::path& host)
{
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(host.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A draft of the user's own whose mode lets them neither read it nor write it, as an odd umask or
// a person's chmod leaves it, is opened through a descriptor that needs no access, once its owner
// may write it. Its mode is put back at once, so that a writer that holds it finds it as it was.
// A link that has taken the name is not followed.
Descriptor open_own_draft_of_no_access(const std::filesystem::path& host)
{
    const Descriptor entry(::open(host.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!entry || fstat(entry.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != geteuid())
        return Descriptor();

    // The process's own view of the descriptor reaches the file itself, wherever its name is.
    const std::string file = "/proc/self/fd/" + std::to_string(entry.get());
    const mode_t mode = status.st_mode & 07777;
    if (chmod(file.c_str(), mode | S_IWUSR) != 0)
        return Descriptor();
    Descriptor opened(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    chmod(file.c_str(), mode);
    return opened;
}

// A draft that an interrupted write left opens whatever its mode, as far as the lock that tells
// whether a writer holds it needs: to be read, else to be written.
Descriptor open_to_test(const std::filesystem::path& host)
{
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Descriptor descriptor(::open(host.c_str(), O_RDONLY | flags));
    if (!descriptor && errno == EACCES)
        descriptor = Descriptor(::open(host.c_str(), O_WRONLY | flags));
    if (!descriptor && errno == EACCES)
        descriptor = open_own_draft_of_no_access(host);
    return descriptor;
}

} // namespace

std::unique_ptr<File> File::open(std::u16string_view path, Access access)
{
    const auto host = host_path(path);
    if (!host)
        return nullptr;
    if (access == Access::Draft)
        return open_draft(*host, new_file_mode);
    if (access != Access::Read && is_read_only(*host))
        return nullptr;
    return open_on_host(*host, access);
}

std::unique_ptr<File> File::open_draft(const std::filesystem::path& host, mode_t mode)
{
    if (!remove_draft(host))
        return nullptr;

    // O_EXCL makes a new name or fails, even where a link has taken the name meanwhile. Another
    // writer that finds the draft before it is locked takes it for one that was left, and removes
    // it; the lock or the name then tells.
    const int descriptor = ::open(host.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (descriptor < 0)
        return nullptr;
    std::unique_ptr<File> file(new File(descriptor));
    if (!is_locked_by_this_writer(descriptor, host))
        return nullptr;
    return file;
}

bool File::remove_draft(const std::filesystem::path& host)
{
    // A draft is never a link, so a link at its name is in the way. unlink removes the link itself.
    struct stat named {};
    if (lstat(host.c_str(), &named) != 0)
        return errno == ENOENT;
    if (S_ISLNK(named.st_mode)) {
        if (unlink(host.c_str()) != 0)
            return false;
        faults::release(named.st_size);
        return true;
    }

    // One that cannot even be opened to be tested may be another user's live draft, and stays. A
    // link that has taken the name meanwhile is not followed.
    const Descriptor left = open_to_test(host);
    if (!left)
        return lstat(host.c_str(), &named) != 0 && errno == ENOENT;

    // Held while the draft goes, so that two writers who find it do not remove each other's.
    struct stat status {};
    if (fstat(left.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !is_locked_by_this_writer(left.get(), host) || unlink(host.c_str()) != 0)
        return false;
    faults::release(status.st_size);
    return true;
}

std::unique_ptr<File> File::open_on_host(const std::filesystem::path& host, Access access)
{
    const int descriptor = ::open(host.c_str(), open_flags(access), new_file_mode);
    if (descriptor < 0)
        return nullptr;
    std::unique_ptr<File> file(new File(descriptor));

    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;

    // A reader's lock only keeps writers out, so it may go without.
    if (access == Access::Read)
        flock(descriptor, LOCK_SH | LOCK_NB);
    else if (!is_locked_by_this_writer(descriptor, host))
        return nullptr;

    // Emptied only now, so that a refused writer has destroyed nothing.
    if (access == Access::Overwrite && ftruncate(descriptor, 0) != 0)
        return nullptr;
    file->stamp_ = stamp_of(status);
    return file;
}

File::File(int descriptor)
    : descriptor_(descriptor)
{
}

std::size_t File::read(std::span<std::byte> buffer)
{
    const std::size_t done = transfer(pread, descriptor_.get(), buffer, position_);
    faults::count_read(done);
    return done;
}

std::size_t File::write(std::span<const std::byte> bytes)
{
    const std::size_t admitted = faults::admit_write(bytes.size()).value_or(0);
    const std::size_t done = transfer(pwrite, descriptor_.get(), bytes.first(admitted), position_);
    faults::count_written(done);
    return done;
}

void File::take_attributes(const std::filesystem::path& replaced, const struct stat& status)
{
    // Only root may give a file away, though a user may pass it to another of their groups; what
    // may not be set stays the user's. A change of owner clears the set-user-ID bits and any
    // capabilities, so the attributes and the mode come after it.
    const int descriptor = descriptor_.get();
    [[maybe_unused]] const bool is_owner_kept =
        fchown(descriptor, status.st_uid, status.st_gid) == 0 ||
        fchown(descriptor, -1, status.st_gid) == 0;
    struct stat draft {};
    const bool is_group_kept = fstat(descriptor, &draft) == 0 && draft.st_gid == status.st_gid;

    // Where the group cannot be kept, the draft's is another, and the list's entry for the file's
    // own group would give it what the file's group had.
    std::optional<mode_t> own_group_in_list;
    bool is_access_list_kept = false;
    for (ExtendedAttribute& attribute : extended_attributes_of(replaced)) {
        const bool is_access_list = attribute.name == access_list_name;
        if (is_access_list) {
            own_group_in_list = own_group_permissions(attribute.value).value_or(0);
            if (!is_group_kept)
                attribute.value = without_own_group_permissions(std::move(attribute.value));
        }
        const bool is_kept = fsetxattr(descriptor, attribute.name.c_str(), attribute.value.data(),
                                       attribute.value.size(), 0) == 0;
        is_access_list_kept = is_access_list_kept || (is_access_list && is_kept);
    }
    // A folder's default access list gives a new file one that the file it replaces did not have.
    if (!own_group_in_list)
        fremovexattr(descriptor, std::string(access_list_name).c_str());

    // Wherever there is an access list the mode's group bits are its mask, so setting the mode
    // after the list sets the mask that the file had. Without the list, the group has what the
    // list gave the file's own group; and a group that is not the file's has nothing.
    mode_t mode = status.st_mode & 07777;
    if (own_group_in_list && !is_access_list_kept)
        mode = (mode & ~S_IRWXG) | *own_group_in_list << 3;
    if (!is_group_kept)
        mode &= is_access_list_kept ? ~S_ISGID : ~(S_ISGID | S_IRWXG);
    fchmod(descriptor, mode);
}

bool File::flush()
{
    faults::flushing();
    return fdatasync(descriptor_.get()) == 0;
}

bool File::is_unchanged() const
{
    struct stat status {};
    return stamp_.exists && fstat(descriptor_.get(), &status) == 0 && stamp_of(status) == stamp_;
}

std::int64_t File::size() const
{
    struct stat status {};
    return fstat(descriptor_.get(), &status) == 0 ? status.st_size : 0;
}

} // namespace platform

#include "platform/storage/file_system.h"

#include "platform/descriptor.h"
#include "platform/storage/file.h"
#include "platform/storage/file_stamp.h"
#include "platform/storage/storage_faults.h"
#include "platform/storage/volume.h"
#include "platform/unicode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The device knows files and folders only; pipes, sockets and dangling links do not exist for it.
std::optional<FolderEntry> describe(const fs::path& host, std::u16string name)
{
    struct stat status {};
    if (stat(host.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return std::nullopt;

    const bool is_folder = S_ISDIR(status.st_mode);
    return FolderEntry{std::move(name), is_folder, is_folder ? 0 : status.st_size};
}

// The room that removing the entry gives back. A link gives back only its own.
std::int64_t size_of(const fs::path& host)
{
    struct stat status {};
    return lstat(host.c_str(), &status) == 0 ? status.st_size : 0;
}

// Whatever the entry's mode.
bool remove_entry(const fs::path& host)
{
    const std::int64_t size = size_of(host);
    if (unlink(host.c_str()) != 0)
        return false;
    faults::release(size);
    return true;
}

// Whether a file may be put in the place of `host`, as far as can be told before trying. A file
// that the process may not write is another's, though the folder may let it be replaced.
bool may_replace(const fs::path& host)
{
    const bool may_write = access(host.c_str(), W_OK) == 0 || errno == ENOENT;
    return may_write && !is_read_only(host) && access(host.parent_path().c_str(), W_OK | X_OK) == 0;
}

// As many links as the host follows in one path before it calls them a loop.
constexpr int most_links_followed = 40;

// The file that `host` names where links lead it, whether or not that file is made yet, so that a
// link stays a link. Nothing for a loop, or for a name in a folder that does not exist.
std::optional<fs::path> named_file(const fs::path& host)
{
    fs::path named = host;
    for (int link = 0; link <= most_links_followed; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(named, error))) {
            const fs::path folder = fs::canonical(named.parent_path(), error);
            if (error || !fs::is_directory(folder, error))
                return std::nullopt;
            return folder / named.filename();
        }
        const fs::path target = fs::read_symlink(named, error);
        if (error)
            return std::nullopt;
        named = named.parent_path() / target;
    }
    return std::nullopt;
}

// Of the entry itself, should it be a link.
FileStamp stamp_at(const fs::path& host, struct stat& status)
{
    return lstat(host.c_str(), &status) == 0 ? stamp_of(status) : FileStamp{};
}

// Where a name leads, and what stands there. A link put at the name, pointed elsewhere or taken
// away leads it to another file, and a file put in the place of the one that it led to has
// another stamp.
struct Way {
    fs::path file;             // where the links lead, whether or not a file is made there yet
    FileStamp name_stamp;      // of the name itself, a link or the file
    FileStamp file_stamp = {}; // of the file
    struct stat status {};     // of the file; zero when there is none

    bool is_linked() const { return S_ISLNK(name_stamp.mode); }
    bool holds_plain_file() const { return file_stamp.exists && S_ISREG(status.st_mode); }

    bool operator==(const Way& other) const
    {
        return file == other.file && name_stamp == other.name_stamp &&
               file_stamp == other.file_stamp;
    }
};

// Nothing for a loop, for a name in a folder that does not exist, and for a link that takes the
// file's place while it is looked at.
std::optional<Way> way_from(const fs::path& name)
{
    std::optional<fs::path> file = named_file(name);
    if (!file)
        return std::nullopt;
    struct stat own {};
    Way way{.file = std::move(*file), .name_stamp = stamp_at(name, own)};
    way.file_stamp = stamp_at(way.file, way.status);
    if (S_ISLNK(way.status.st_mode))
        return std::nullopt;
    return way;
}

// A rename lasts through a power cut only once the folder that holds the new name is on the
// medium. A host file system that cannot flush a folder keeps the file all the same.
void flush_folder(const fs::path& folder)
{
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor && fsync(descriptor.get()) == 0)
        faults::count_folder_flush();
}

// Moving counts as a write, so it can fail as one does.
bool put_in_place(const fs::path& from, const fs::path& to, std::int64_t replaced)
{
    if (!faults::admit_write(0) || std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    faults::release(replaced);
    flush_folder(to.parent_path());
    return true;
}

enum class Attempt { Replaced, Refused, WayChanged };

// Bounds the writes made again for a file that keeps changing while it is written.
constexpr int most_attempts = 3;

// Puts `contents` in the place of the file that `before` says the name leads to, unless the way
// is another by the time the draft is whole. A device, a pipe or a folder that a link leads to is
// not the program's to replace, though a pipe that stands at the name itself may be.
Attempt try_to_replace(const fs::path& name, const Way& before, std::string_view contents)
{
    // A write that is bound to be refused makes no draft, which would cost the whole file.
    const fs::path& host = before.file;
    const bool is_plain = before.holds_plain_file();
    if (!may_replace(host) || (before.is_linked() && before.file_stamp.exists && !is_plain))
        return Attempt::Refused;

    // The file stays open until it is in place, which keeps a second writer off the draft. The
    // file may be private, so its draft is the owner's alone while the data is written, and takes
    // the file's attributes only once it is whole. Only a plain file has attributes to give.
    const fs::path draft_host = host.native() + ".new";
    const auto draft =
        File::open_draft(draft_host, is_plain ? File::owner_only_mode : File::new_file_mode);
    if (!draft)
        return Attempt::Refused;

    Attempt attempt = Attempt::Refused;
    if (draft->write(as_bytes(std::span(contents))) == contents.size() && draft->flush()) {
        if (is_plain)
            draft->take_attributes(host, before.status);
        if (way_from(name) != before)
            attempt = Attempt::WayChanged;
        else if (put_in_place(draft_host, host,
                              before.file_stamp.exists ? before.status.st_size : 0))
            attempt = Attempt::Replaced;
    }
    // The draft is the program's own, so it goes even when a umask has made it read-only.
    if (attempt != Attempt::Replaced)
        remove_entry(draft_host);
    return attempt;
}

bool matches(std::u16string_view name, std::u16string_view pattern)
{
    // After a mismatch only the latest star needs to take one more character, so there is no
    // recursion and no pattern makes this slow.
    std::optional<std::u16string_view> after_star;
    std::u16string_view retry_from;
    while (!name.empty()) {
        if (pattern.starts_with(u'*')) {
            pattern.remove_prefix(1);
            after_star = pattern;
            retry_from = name;
        } else if (pattern.starts_with(u'?') || pattern.starts_with(name.front())) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (after_star) {
            retry_from.remove_prefix(1);
            name = retry_from;
            pattern = *after_star;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(u'*') == std::u16string_view::npos;
}

// The device's name for an entry of a host folder, unless the entry is hidden from it.
std::optional<std::u16string> listed_name(const std::string& host_name)
{
    std::u16string name = to_utf16(host_name);
    if (!is_listed_file_name(name) || to_utf8(name) != host_name)
        return std::nullopt;
    return name;
}

} // namespace

std::optional<FolderEntry> find_entry(std::u16string_view path)
{
    const auto host = host_path(path);
    return host ? describe(*host, to_utf16(host->filename().native())) : std::nullopt;
}

std::vector<FolderEntry> list_folder(std::u16string_view folder, std::u16string_view pattern)
{
    const auto host = host_path(folder);
    if (!host)
        return {};

    std::vector<FolderEntry> entries;
    const std::u16string lower_pattern = to_lower(pattern);
    const auto consider = [&](const std::u16string& name, const fs::path& where) {
        if (!matches(to_lower(name), lower_pattern))
            return;
        if (auto entry = describe(where, name))
            entries.push_back(std::move(*entry));
    };

    std::vector<std::u16string> covered_names;
    for (const std::u16string& name : mount_points_in(folder)) {
        consider(name, host_path(std::u16string(folder) + u'\\' + name).value_or(fs::path()));
        covered_names.push_back(to_lower(name));
    }

    std::error_code error;
    for (fs::directory_iterator entry(*host, error), end; entry != end; entry.increment(error)) {
        const auto name = listed_name(entry->path().filename().native());
        if (name && std::ranges::count(covered_names, to_lower(*name)) == 0)
            consider(*name, entry->path());
    }

    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

bool is_same_file(std::u16string_view first, std::u16string_view second)
{
    const auto first_host = host_path(first);
    const auto second_host = host_path(second);
    std::error_code error;
    return first_host && second_host && fs::equivalent(*first_host, *second_host, error);
}

std::optional<std::int64_t> free_bytes(std::u16string_view folder)
{
    std::error_code error;
    const fs::space_info space = fs::space(host_path(folder).value_or(fs::path()), error);
    if (error)
        return std::nullopt;
    return faults::free_bytes().value_or(space.available);
}

bool create_folder(std::u16string_view path)
{
    const auto host = host_path(path);
    std::error_code error;
    return host && fs::create_directory(*host, error);
}

bool delete_file(std::u16string_view path)
{
    const auto host = host_path(path);
    return host && !is_read_only(*host) && remove_entry(*host);
}

bool delete_draft(std::u16string_view path)
{
    const auto host = host_path(path);
    return host && File::remove_draft(*host);
}

bool move_file(std::u16string_view from, std::u16string_view to)
{
    const auto from_host = host_path(from);
    const auto to_host = host_path(to);
    if (!from_host || !to_host)
        return false;

    // A read-only file may itself be renamed, but nothing may take its place.
    std::error_code error;
    const bool is_same = fs::equivalent(*from_host, *to_host, error);
    if (!is_same && is_read_only(*to_host))
        return false;
    return put_in_place(*from_host, *to_host, is_same ? 0 : size_of(*to_host));
}

std::optional<std::string> read_whole_file(std::u16string_view path)
{
    const auto file = File::open(path, File::Access::Read);
    if (!file)
        return std::nullopt;

    std::string contents(file->size(), '\0');
    if (file->read(as_writable_bytes(std::span(contents))) != contents.size())
        return std::nullopt;
    return contents;
}

bool replace_whole_file(std::u16string_view path, std::string_view contents,
                        const RemakeContents& remake)
{
    const auto name = host_path(path);
    if (!name)
        return false;

    // Each try looks at the way before it reads the file, so that a change made after the look
    // shows at the second look, just before the rename.
    std::string remade;
    for (int attempt = 1; attempt <= most_attempts; ++attempt) {
        const std::optional<Way> way = way_from(*name);
        if (!way)
            return false;
        if (attempt > 1 && remake) {
            // A file that is there but cannot be read is not replaced by one that has lost it.
            const std::optional<std::string> now = read_whole_file(path);
            if (!now && way->file_stamp.exists)
                return false;
            std::optional<std::string> next = remake(now);
            if (!next)
                return false;
            remade = std::move(*next);
            contents = remade;
        }
        const Attempt outcome = try_to_replace(*name, *way, contents);
        if (outcome != Attempt::WayChanged)
            return outcome == Attempt::Replaced;
    }
    return false;
}

} // namespace platform

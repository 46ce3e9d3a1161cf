/*
 * Sets up a folder on the host that serves as the device's storage, and reads and writes files
 * there by their device paths. The constructor makes the folder and mounts the volume, and the
 * destructor deletes the folder. The file functions find their host files through host_path.
 */
#include "tests/support/temporary_storage.h"

#include "base/path.h"
#include "platform/unicode.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

namespace {

// mkdtemp writes the chosen name over the X characters in `name`, which is why that is returned.
fs::path make_temporary_folder()
{
    std::string name = fs::temp_directory_path() / "peltora-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    return name;
}

} // namespace

// layout_ is built from folder_, so folder_ must stay declared before it.
TemporaryStorage::TemporaryStorage()
    : folder_(make_temporary_folder())
    , layout_{.root = folder_ / "root", .executable = folder_ / "bin/peltora", .storage_card = {}}
{
    fs::create_directory(layout_.executable.parent_path());
    if (platform::mount_volume(layout_) != platform::MountResult::Mounted)
        throw std::runtime_error("cannot mount " + layout_.root.string());
}

TemporaryStorage::~TemporaryStorage()
{
    // Takes the error instead of letting remove_all throw out of a destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

fs::path host_path(std::u16string_view path)
{
    return platform::host_path(os::native_path(path)).value();
}

void write_file(std::u16string_view path, const Bytes& bytes)
{
    write_file(path, std::string(bytes.begin(), bytes.end()));
}

void write_file(std::u16string_view path, std::string_view text)
{
    const fs::path host = host_path(path);
    fs::create_directories(host.parent_path());
    // The flush belongs to the tested expression: without it a failed write might show only when
    // the stream is destroyed, where nothing is reported.
    if (!(std::ofstream(host, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + host.string());
}

void replace_file(std::u16string_view path, const Bytes& other, Replacement how)
{
    if (how == Replacement::RewrittenInPlace) {
        write_file(path, other);
        return;
    }
    // In the same folder, so the rename stays within one file system and swaps the contents in one
    // step. The name then leads to a new file, unlike after a rewrite in place.
    const std::u16string beside = std::u16string(path) + u".new";
    write_file(beside, other);
    fs::rename(host_path(beside), host_path(path));
}

Bytes read_file(std::u16string_view path)
{
    const std::string text = read_text_file(path);
    return {text.begin(), text.end()};
}

std::string read_text_file(std::u16string_view path)
{
    std::ifstream file(host_path(path), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + platform::to_utf8(path));
    return {std::istreambuf_iterator(file), {}};
}

std::vector<std::string> names_in(std::u16string_view folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(host_path(folder)))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

} // namespace test

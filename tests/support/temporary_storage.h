#pragma once

#include "platform/storage/volume.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

// Gives the device an empty volume and an empty program folder, and removes both afterwards.
class TemporaryStorage {
public:
    TemporaryStorage();
    ~TemporaryStorage();
    TemporaryStorage(const TemporaryStorage&) = delete;
    TemporaryStorage& operator=(const TemporaryStorage&) = delete;

    // The host folder that holds the two; what else is put there is out of the device's sight.
    const std::filesystem::path& folder() const { return folder_; }
    const platform::VolumeLayout& layout() const { return layout_; }

private:
    std::filesystem::path folder_;
    platform::VolumeLayout layout_;
};

// These take device paths, macros included, but go straight to the host: storage faults do not
// touch them. They throw when they cannot do their job.
std::filesystem::path host_path(std::u16string_view path);
void write_file(std::u16string_view path, const Bytes& bytes); // creates the folders on the way
void write_file(std::u16string_view path, std::string_view text);
Bytes read_file(std::u16string_view path);
std::string read_text_file(std::u16string_view path);

// How another program puts other contents at a file's name.
enum class Replacement {
    RenamedOver,      // written beside the file and renamed over it, as a sync tool does
    RewrittenInPlace, // the file itself emptied and written again, as a copy onto it does
};
void replace_file(std::u16string_view path, const Bytes& other, Replacement how);

// Every name in a folder, hidden ones too, sorted.
std::vector<std::string> names_in(std::u16string_view folder);

} // namespace test

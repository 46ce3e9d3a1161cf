#pragma once

#include "base/file.h"
#include "base/stream.h"

#include <string>
#include <string_view>

namespace liba {

// Walks a zip archive of stored entries by their local headers, and is a stream over the entry that
// is selected. A file that is missing, or no such archive, simply has no entries.
class ZipFile final : public StreamReader {
public:
    explicit ZipFile(std::u16string_view path);

    // Selects the next entry and gives its name. The name is empty at the end of the walk, which is
    // also the first entry that is compressed or does not lie within the archive.
    std::u16string next_entry();

    // Selects the first entry whose name is the same path as `name`.
    bool find_entry(std::u16string_view name);

    int read(void* buffer, int count) override;
    int skip(int count) override;
    int size() const override;
    bool set_position(int position) override;
    int position() const override;

    // Where the selected entry's bytes begin in the archive.
    int entry_offset() const { return entry_offset_; }

private:
    os::File archive_;
    int next_header_offset_ = 0;
    int entry_offset_ = 0;
    int entry_size_ = 0;
    int entry_position_ = 0;
};

} // namespace liba

#pragma once

#include "platform/descriptor.h"

#include <cstddef>
#include <cstdint>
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
    };

    // Null when the path names no regular file that can be opened this way. A read-only file
    // opens only to be read.
    static std::unique_ptr<File> open(std::u16string_view path, Access access);

    // Both give the number of bytes moved.
    std::size_t read(std::span<std::byte> buffer);
    std::size_t write(std::span<const std::byte> bytes);

    // Waits until what was written is on the medium.
    bool flush();

    std::int64_t size() const;
    std::int64_t position() const { return position_; }
    void set_position(std::int64_t position) { position_ = position; }

private:
    explicit File(int descriptor);

    Descriptor descriptor_;
    std::int64_t position_ = 0;
};

} // namespace platform

#pragma once

#include "base/stream.h"
#include "platform/storage/file_stamp.h"

#include <memory>
#include <string_view>

namespace platform {
class File;
}

namespace os {

enum class OpenMode {
    Read = 0,      // the file must exist
    Write = 1,     // created anew
    Append = 2,    // opened or created, positioned at its end
    ReadWrite = 3, // opened or created, never emptied
    Draft = 4,     // made as a new name, never through a link; what was left at it gives way
};

// A stream over a file. One that could not be opened holds the error "can't open file". Positions
// are 32-bit, so a larger file ends after 2^31 - 1 bytes.
class File final : public liba::StreamReader, public liba::StreamWriter {
public:
    File(std::u16string_view path, OpenMode mode);
    ~File() override;

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;

    // Moving past the end is allowed.
    int skip(int count) override;
    int size() const override;
    bool set_position(int position) override;
    int position() const override;

    // Waits until what was written is on the medium.
    bool flush();

    // The file as it was found when it was opened, before anything was read from it or written to
    // it. Another file put at its name since has another stamp. One that could not be opened has
    // the stamp of no file.
    platform::FileStamp stamp() const;

    // Whether the file is still as it was found: nobody has written it, nor changed its mode, its
    // owner or its links, since. Never for one that could not be opened.
    bool is_unchanged() const;

private:
    // How many of `count` bytes may move: none after an error, and none past the last position.
    int transferable(int count) const;

    std::unique_ptr<platform::File> file_;
};

} // namespace os

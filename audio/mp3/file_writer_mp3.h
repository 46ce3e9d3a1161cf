#pragma once

#include "audio/payloads.h"
#include "audio/pipeline.h"
#include "base/file.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audio {

// The last stage of a conversion. It writes the pushed bytes to a file in a few large pieces, as
// flash storage likes them, and stops at the first write that falls short.
class FileWriterMP3 final : public Consumer<MP3Data> {
public:
    enum class Mode {
        Replace,
        Append,
        Draft, // a new name, as the platform makes a draft, that is put in place afterwards
    };

    explicit FileWriterMP3(std::u16string path, Mode mode = Mode::Replace);
    ~FileWriterMP3() override;

    void on_data(const MP3Data& mp3) override;

    // Writes the rest, waits until it is on the medium and closes the file. A file that was made
    // anew and has stayed empty is deleted, a draft as a draft is. The destructor does this too,
    // but can tell no one how it went.
    void close();

    // Whether the file opened and every write so far was complete.
    bool is_ok() const;

    // The bytes accepted, and those that a file had before they were appended to it.
    int bytes_written() const;

private:
    void write(std::span<const std::uint8_t> bytes);
    void write_buffer();

    const std::u16string path_;
    const Mode mode_;
    std::unique_ptr<os::File> file_;
    bool is_ok_;
    int bytes_written_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace audio

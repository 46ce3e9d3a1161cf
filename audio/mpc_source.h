#pragma once

#include "base/file.h"
#include "base/nocopy.h"

#include <mpc/mpcdec.h>

#include <csetjmp>
#include <optional>
#include <string_view>
#include <vector>

namespace audio {

// A file as libmpcdec reads it. The library trusts a file's seek table and crashes on a damaged
// one, so the table is hidden from it; it then makes its own as it goes.
class MPCSource : liba::Nocopy {
public:
    explicit MPCSource(std::u16string_view path);

    // Null when the library does not accept the file. The result must not outlive this object.
    mpc_demux* open_demuxer();

    // The library walks to the target without a look at the end of the file, and never returns when
    // the file is cut short or its packets lead in a circle. This breaks such a walk off and
    // answers false; the demuxer is then good only for another seek.
    bool seek(mpc_demux& demuxer, int frame);

    const os::File& file() const { return file_; }

private:
    static MPCSource& of(mpc_reader* callbacks);
    int read(void* buffer, int size);

    os::File file_;
    const std::vector<int> hidden_packets_; // by their offsets
    mpc_reader callbacks_;

    // Only during a seek.
    std::optional<int> reads_left_;
    std::jmp_buf seek_abandoned_;
};

} // namespace audio

#include "audio/wav/riff.h"

#include <algorithm>

namespace audio {

bool read_tag(os::File& file, std::string_view tag)
{
    std::array<char, 4> bytes{};
    const int count = file.read(bytes.data(), static_cast<int>(std::min(tag.size(), bytes.size())));
    return std::string_view(bytes.data(), count) == tag;
}

bool read_tag_at(os::File& file, int offset, std::string_view tag)
{
    return file.set_position(offset) && read_tag(file, tag);
}

bool skip_riff_chunk(os::File& file, RiffChunk chunk)
{
    const std::int64_t end = std::int64_t{chunk.offset} + chunk.size + chunk.size % 2;
    return end <= file.size() && file.set_position(static_cast<int>(end));
}

std::optional<RiffChunk> find_riff_chunk(os::File& file, std::string_view id)
{
    for (;;) {
        const bool is_wanted = read_tag(file, id);
        RiffChunk chunk;
        if (!read_riff_number(file, chunk.size))
            return std::nullopt;
        chunk.offset = file.position();
        if (is_wanted)
            return chunk;
        if (!skip_riff_chunk(file, chunk))
            return std::nullopt;
    }
}

} // namespace audio

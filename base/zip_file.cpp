/*
 * Steps through an archive from one local header to the next, without using a central directory.
 * next_entry() records where the selected entry's bytes lie and where the next header is expected;
 * the stream methods then work on positions relative to that entry. Both the walk and the reads
 * move the one archive position, so each sets it anew before reading.
 */
#include "base/zip_file.h"

#include "base/byte_order.h"
#include "base/path.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace liba {

namespace {

constexpr std::uint32_t local_header_signature = 0x04034B50;
constexpr int local_header_size = 30;

struct LocalHeader {
    std::uint32_t compressed_size;
    std::uint32_t uncompressed_size;
    std::uint16_t name_length;
    std::uint16_t extra_length;
};

std::optional<LocalHeader> read_local_header(os::File& archive)
{
    std::array<std::uint8_t, local_header_size> bytes;
    if (archive.read(bytes.data(), local_header_size) != local_header_size ||
        load_little_endian<std::uint32_t>(&bytes[0]) != local_header_signature)
        return std::nullopt;

    return LocalHeader{.compressed_size = load_little_endian<std::uint32_t>(&bytes[18]),
                       .uncompressed_size = load_little_endian<std::uint32_t>(&bytes[22]),
                       .name_length = load_little_endian<std::uint16_t>(&bytes[26]),
                       .extra_length = load_little_endian<std::uint16_t>(&bytes[28])};
}

} // namespace

ZipFile::ZipFile(std::u16string_view path)
    : archive_(path, os::OpenMode::Read)
{
}

std::u16string ZipFile::next_entry()
{
    // Cleared first, so that a failed step leaves an empty entry selected rather than the previous
    // one.
    entry_offset_ = entry_size_ = entry_position_ = 0;

    archive_.set_position(next_header_offset_);
    const auto header = read_local_header(archive_);
    // Differing sizes mean compressed data, which read() could not hand out as it is.
    if (!header || header->compressed_size != header->uncompressed_size)
        return {};

    // Taken before the name is read, which moves the archive position. For a header at 0 with a
    // name of 8 bytes, no extra field and 100 bytes of data, start is 30 + 8 = 38 and end is 138.
    // The sums are made in 64 bits, as the header's size field may hold any 32-bit value.
    const std::int64_t start =
        std::int64_t{archive_.position()} + header->name_length + header->extra_length;
    const std::int64_t end = start + header->compressed_size;
    std::string name(header->name_length, '\0');
    if (end > archive_.size() ||
        archive_.read(name.data(), header->name_length) != header->name_length)
        return {};

    entry_offset_ = static_cast<int>(start);
    entry_size_ = static_cast<int>(header->compressed_size);
    // Moved on only after every check, so another call after a failure tries the same header
    // again.
    next_header_offset_ = static_cast<int>(end);
    return multibyte_to_wide(name.substr(0, name.find('\0')));
}

bool ZipFile::find_entry(std::u16string_view name)
{
    // The search starts from the first header whatever was selected before, and leaves the walk
    // just behind the match.
    next_header_offset_ = 0;
    for (std::u16string entry = next_entry(); !entry.empty(); entry = next_entry()) {
        if (os::is_same_path(entry, name))
            return true;
    }
    return false;
}

int ZipFile::read(void* buffer, int count)
{
    if (has_errors())
        return 0;

    archive_.set_position(entry_offset_ + entry_position_);
    const int done = archive_.read(buffer, std::min(count, entry_size_ - entry_position_));
    entry_position_ += done;
    return done;
}

int ZipFile::skip(int count)
{
    // In an entry of 100 bytes, skipping 20 from position 90 moves 10 and returns 10.
    const int distance = std::min(count, entry_size_ - entry_position_);
    return set_position(entry_position_ + distance) ? distance : 0;
}

int ZipFile::size() const
{
    return has_errors() ? 0 : entry_size_;
}

bool ZipFile::set_position(int position)
{
    // The position just behind the last byte is allowed; a read there asks for 0 bytes.
    if (has_errors() || position < 0 || position > entry_size_)
        return false;
    entry_position_ = position;
    return true;
}

int ZipFile::position() const
{
    return has_errors() ? 0 : entry_position_;
}

} // namespace liba

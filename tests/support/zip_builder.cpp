/*
 * Writes a local header and the data for each entry in turn, then a bare central directory header;
 * a claimed size changes the header field but not the data written.
 */
#include "tests/support/zip_builder.h"

#include "tests/support/byte_writer.h"

namespace test {

Bytes build_zip(const std::vector<ZipEntry>& entries)
{
    // Zeros here mean method 0, stored.
    constexpr int version_to_checksum = 14;
    constexpr int extra_field_size = 4;

    ByteWriter zip;
    for (const ZipEntry& entry : entries) {
        const std::int64_t size = std::ssize(entry.data);
        zip.text("PK\3\4").zeros(version_to_checksum);
        zip.u32(entry.compressed_size.value_or(size)).u32(entry.uncompressed_size.value_or(size));
        zip.u16(std::ssize(entry.name)).u16(extra_field_size);
        zip.text(entry.name).zeros(extra_field_size).bytes(entry.data);
    }
    return zip.text("PK\1\2").zeros(42).result();
}

} // namespace test

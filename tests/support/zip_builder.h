#pragma once

#include "tests/support/temporary_storage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct ZipEntry {
    std::string name;
    Bytes data;

    // What the header claims, where that is not the size of `data`.
    std::optional<std::int64_t> compressed_size = {};
    std::optional<std::int64_t> uncompressed_size = {};
};

// The entries, stored, followed by the start of a central directory.
Bytes build_zip(const std::vector<ZipEntry>& entries);

} // namespace test

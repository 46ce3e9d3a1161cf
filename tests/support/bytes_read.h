#pragma once

#include <cstdint>

namespace test {

// All that this process has read from files so far, as the kernel counts it.
std::int64_t bytes_read();

} // namespace test

/*
 * Walks the name and number pairs of /proc/self/io up to rchar and returns its number, or throws
 * without one.
 */
#include "tests/support/bytes_read.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace test {

std::int64_t bytes_read()
{
    std::ifstream io("/proc/self/io");
    for (std::string field; io >> field;) {
        std::int64_t value = 0;
        io >> value;
        if (field == "rchar:")
            return value;
    }
    throw std::runtime_error("/proc/self/io has no rchar");
}

} // namespace test

#pragma once

// What each fuzzer defines, in a file of its own. Both are called with a temporary storage in
// place. An input that once made a fuzzer fail is kept in cases/<name>/, where every run replays
// it.

#include "tests/support/temporary_storage.h"

#include <vector>

namespace fuzz {

// Small, valid inputs to start from.
std::vector<test::Bytes> seeds();

// Whatever the input, this must return, and soon.
void run(test::Bytes input);

} // namespace fuzz

#pragma once

#include "base/stream.h"

#include <string>

namespace liba {

// The rest of a stream as text: UTF-16LE behind a byte-order mark, otherwise 8-bit. Empty when it
// cannot be read whole.
std::u16string read_text(StreamReader& stream);

} // namespace liba

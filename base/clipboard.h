#pragma once

// Scope objects through which a block of bytes passes to and from the clipboard. Text is UTF-16
// with a terminating zero.

#include "base/nocopy.h"

#include <cstdint>
#include <vector>

namespace os {

// The formats in the order of their indexes on the device. Only UnicodeText reaches this device's
// clipboard: the others have no data and take none.
enum class ClipboardFormat { Dib, Riff, Text, UnicodeText };

class ClipboardReader : liba::Nocopy {
public:
    explicit ClipboardReader(ClipboardFormat format);

    bool has_data() const { return !block_.empty(); }
    int size() const { return static_cast<int>(block_.size()); }
    const std::uint8_t* data() const { return block_.data(); }

private:
    std::vector<std::uint8_t> block_;
};

// Offers a block of `size` bytes to fill, and hands it to the clipboard as it goes out of scope.
class ClipboardWriter : liba::Nocopy {
public:
    ClipboardWriter(ClipboardFormat format, int size, bool empty_first);
    ~ClipboardWriter();

    // False when there is no block, because the clipboard would not take it.
    bool is_valid() const { return !block_.empty(); }
    std::uint8_t* data() { return block_.data(); }

private:
    std::vector<std::uint8_t> block_;
};

} // namespace os

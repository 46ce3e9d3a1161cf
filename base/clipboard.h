#pragma once

// Scope objects that keep the clipboard open while they live, so keep them short-lived. Text is
// UTF-16 with a terminating zero.

#include "base/nocopy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace os {

enum class ClipboardFormat { Dib, Riff, Text, UnicodeText };

class ClipboardReader : liba::Nocopy {
public:
    explicit ClipboardReader(ClipboardFormat format);
    ~ClipboardReader();

    bool has_data() const { return block_.has_value(); }

    // In bytes. The block may be longer than the text and its zero.
    int size() const { return block_ ? static_cast<int>(block_->size()) : 0; }
    const std::uint8_t* data() const { return block_ ? block_->data() : nullptr; }

private:
    bool opened_;
    std::optional<std::vector<std::uint8_t>> block_;
};

// Offers a block of `size` bytes to fill, and hands it to the clipboard as it goes out of scope.
class ClipboardWriter : liba::Nocopy {
public:
    ClipboardWriter(ClipboardFormat format, int size, bool empty_first);
    ~ClipboardWriter();

    // False when the clipboard could not be opened; there is no block then.
    bool is_valid() const { return opened_; }
    std::uint8_t* data() { return block_.data(); }

private:
    bool opened_;
    ClipboardFormat format_;
    std::vector<std::uint8_t> block_;
};

} // namespace os

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace liba {

// A language file as a table from key to text. An entry is a key, white space, and a text that runs
// to the end of its line; after a key that ends in "=" the text begins at once. A key that begins
// with "//" makes its line a comment, and of two entries with one key the later counts.
class StringTranslator {
public:
    StringTranslator() = default;
    explicit StringTranslator(std::u16string_view path);

    // Adds the file's entries to the table. False when it cannot be opened.
    bool load(std::u16string_view path);

    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;

    const std::u16string& file_name() const { return file_name_; }

private:
    void parse(std::u16string_view text);

    std::map<std::u16string, std::u16string, std::less<>> table_;
    std::u16string file_name_;
};

} // namespace liba

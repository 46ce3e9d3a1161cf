#pragma once

#include <string>
#include <string_view>

// The path of a file that is not yet in `folder`: the prefix, then a number of at least three
// digits that is one higher than any that follows the prefix there, then the extension.
std::u16string make_unique_file_name(std::u16string_view folder, std::u16string_view prefix,
                                     std::u16string_view extension);

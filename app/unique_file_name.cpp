#include "app/unique_file_name.h"

#include "app/file_finder.h"
#include "base/path.h"
#include "base/text.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t minimum_digits = 3;

int highest_number(std::u16string_view folder, std::u16string_view prefix)
{
    const FileFinder finder(folder, std::u16string(prefix) + u'*');
    int highest = 0;
    for (const std::u16string& path : finder.paths()) {
        // The prefix may hold the name's last dot, and then the title ends inside it.
        const std::u16string title = os::file_title(path);
        if (title.size() > prefix.size())
            highest = std::max(highest, liba::parse_int(title.substr(prefix.size())).value_or(0));
    }
    return highest;
}

} // namespace

std::u16string make_unique_file_name(std::u16string_view folder, std::u16string_view prefix,
                                     std::u16string_view extension)
{
    // A number beyond 32 bits wraps when it is parsed, so the next one may be taken after all.
    for (std::int64_t number = highest_number(folder, prefix);;) {
        const std::u16string digits = liba::format_int(++number);
        std::u16string path = os::strip_trailing_separator(folder) + u'/';
        path.append(prefix).append(minimum_digits - std::min(digits.size(), minimum_digits), u'0');
        path.append(digits).append(u".").append(extension);
        if (!os::FileInfo(path).exists())
            return path;
    }
}

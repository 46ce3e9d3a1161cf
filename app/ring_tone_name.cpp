/*
 * Builds and checks the names of ring tones, and proposes one by shortening the source's title
 * until the numbered name passes the same check that a typed name can be put to.
 */
#include "app/ring_tone_name.h"

#include "app/unique_file_name.h"
#include "base/path.h"
#include "platform/unicode.h"

namespace {

constexpr std::u16string_view extension = u"mp3";

// Steps by code points, so that a surrogate pair is removed whole and never cut in half. An empty
// text stays empty.
std::u16string_view without_last_character(std::u16string_view text)
{
    std::size_t last = 0;
    for (std::size_t index = 0; index < text.size();) {
        last = index;
        platform::next_code_point(text, index);
    }
    return text.substr(0, last);
}

} // namespace

std::u16string ring_tone_file_name(std::u16string_view name)
{
    return std::u16string(name).append(u".").append(extension);
}

bool is_ring_tone_name(std::u16string_view name)
{
    return !name.empty() && !name.ends_with(u'.') && !name.ends_with(u' ') &&
           os::is_listed_file_name(ring_tone_file_name(name));
}

std::u16string propose_ring_tone_name(std::u16string_view folder, std::u16string_view source)
{
    // A shorter title may begin the names of more files, and take a higher number, so each try is
    // numbered anew.
    const std::u16string whole_title = os::file_title(source);
    for (std::u16string_view title = whole_title;; title = without_last_character(title)) {
        std::u16string name =
            os::file_title(make_unique_file_name(folder, std::u16string(title) + u'_', extension));
        // For "Song" the tries are "Song_001", "Son_001" and so on, if no such files exist. The
        // empty title ends the loop whether or not its name passes, so there is always a result.
        if (title.empty() || is_ring_tone_name(name))
            return name;
    }
}

#include "skinner/controls/line_wrapping.h"

#include "platform/unicode.h"

#include <algorithm>
#include <iterator>

namespace skinner {
namespace {

// The length of the forced break with which `text` begins; 0 when there is none.
std::size_t forced_break_length(std::u16string_view text)
{
    for (const std::u16string_view forced_break : {u"\n", u"\\n"}) {
        if (text.starts_with(forced_break))
            return forced_break.size();
    }
    return 0;
}

// How much of a word that does not fit goes on a line: its longest start that fits, and at least
// its first character, so that every line takes something. A surrogate pair stays whole.
std::size_t fitting_length(std::u16string_view word, const LineFits& fits)
{
    std::vector<std::size_t> ends;
    for (std::size_t index = 0; index < word.size();) {
        platform::next_code_point(word, index);
        ends.push_back(index);
    }
    const auto too_long = std::ranges::partition_point(
        ends, [&](std::size_t end) { return fits(word.substr(0, end)); });
    return too_long == ends.begin() ? ends.front() : *std::prev(too_long);
}

void wrap_paragraph(std::u16string_view text, const LineFits& fits,
                    std::vector<std::u16string>& lines)
{
    std::size_t start = 0;
    std::size_t last_blank = 0;
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] > u' ')
            continue;
        if (last_blank > start && !fits(text.substr(start, end - start))) {
            lines.emplace_back(text.substr(start, last_blank - start));
            start = last_blank + 1;
        }
        // What is left is one word. Where it is wider than the line, as a long name without blanks
        // is, it fills lines of its own until its rest fits, so that none of it is cut off. A
        // character that is wider than the line by itself stays as the rest.
        while (end > start && !fits(text.substr(start, end - start))) {
            const std::size_t length = fitting_length(text.substr(start, end - start), fits);
            if (start + length == end)
                break;
            lines.emplace_back(text.substr(start, length));
            start += length;
        }
        last_blank = end;
    }
    lines.emplace_back(text.substr(start));
}

} // namespace

std::vector<std::u16string> wrap_lines(std::u16string_view text, const LineFits& fits)
{
    std::vector<std::u16string> lines;
    std::size_t end = 0;
    while (end < text.size()) {
        if (const std::size_t length = forced_break_length(text.substr(end))) {
            wrap_paragraph(text.substr(0, end), fits, lines);
            text.remove_prefix(end + length);
            end = 0;
        } else {
            ++end;
        }
    }
    wrap_paragraph(text, fits, lines);
    return lines;
}

} // namespace skinner

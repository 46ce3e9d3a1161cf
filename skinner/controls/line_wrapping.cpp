#include "skinner/controls/line_wrapping.h"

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

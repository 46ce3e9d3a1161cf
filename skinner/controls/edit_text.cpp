/*
 * Edits a line of UTF-16 text and finds the places where its caret may stand. Both ends of the
 * selection are set only in select(), which passes them through nearest_place(), so changes to the
 * text have to be followed by a call to it. Word movement is built from two scans, one back and
 * one forward, that treat anything but white space as part of a word.
 */
#include "skinner/controls/edit_text.h"

#include "platform/unicode.h"

#include <cwctype>

namespace skinner {

std::u16string_view EditText::part(int from, int to) const
{
    return std::u16string_view(text_).substr(from, to - from);
}

int EditText::character_count(int from, int to) const
{
    int count = 0;
    for (int place = from; place < to; place = next(place))
        ++count;
    return count;
}

void EditText::assign(std::u16string_view text)
{
    text_ = text;
    select(anchor_, caret_);
}

bool EditText::replace_selection(std::u16string_view replacement)
{
    // Compared before the text changes, because selection() is a view into text_.
    const bool changes = selection() != replacement;
    const int start = selection_start();
    const int end = start + static_cast<int>(replacement.size());
    text_.replace(start, selection_end() - start, replacement);
    select(end, end);
    return changes;
}

void EditText::select(int anchor, int caret)
{
    anchor_ = nearest_place(anchor);
    caret_ = nearest_place(caret);
}

void EditText::select_word(int place)
{
    const int before = skip_word_back(place);
    // In "ab cd", place 4 scans back to the space at 2 and forward to the end at 5, so 3 to 5 is
    // selected. At the start of the text there may be no space to step over.
    select(is_space(before) ? before + 1 : before, skip_word_forward(place));
}

int EditText::next(int place) const
{
    return nearest_place(place + (splits_pair(place + 1) ? 2 : 1));
}

int EditText::previous_word(int place) const
{
    const int before = skip_word_back(previous(place));
    return before > 0 ? before + 1 : 0;
}

int EditText::nearest_place(int place) const
{
    place = std::clamp(place, 0, length());
    return splits_pair(place) ? place - 1 : place;
}

bool EditText::splits_pair(int place) const
{
    if (place <= 0 || place >= length())
        return false;
    std::size_t end = place - 1;
    // Decodes from the unit before the place. For a pair in units 0 and 1, place 1 is inside it,
    // since decoding from 0 ends at 2.
    platform::next_code_point(text_, end);
    return static_cast<int>(end) > place;
}

bool EditText::is_space(int place) const
{
    return place < length() && std::iswspace(text_[place]);
}

// Ends on the space before the word, or at the start of the text.
int EditText::skip_word_back(int place) const
{
    while (place > 0 && is_space(place))
        --place;
    while (place > 0 && !is_space(place))
        --place;
    return place;
}

// Ends at the start of the next word, or at the end of the text.
int EditText::skip_word_forward(int place) const
{
    while (place < length() && !is_space(place))
        ++place;
    while (is_space(place))
        ++place;
    return place;
}

} // namespace skinner

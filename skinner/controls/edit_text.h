#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace skinner {

// A line of text with a selection, which runs from the anchor to the caret. Places count UTF-16
// units; both ends always lie within the text and never inside a surrogate pair.
class EditText {
public:
    const std::u16string& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    int anchor() const { return anchor_; }
    int caret() const { return caret_; }

    bool has_selection() const { return anchor_ != caret_; }
    int selection_start() const { return std::min(anchor_, caret_); }
    int selection_end() const { return std::max(anchor_, caret_); }
    std::u16string_view selection() const { return part(selection_start(), selection_end()); }
    std::u16string_view part(int from, int to) const;
    int character_count(int from, int to) const;

    // Leaves the selection where it is, as far as the new text allows.
    void assign(std::u16string_view text);

    // The caret ends behind the new part. True when the text is no longer the same.
    bool replace_selection(std::u16string_view replacement);

    void select(int anchor, int caret);
    void select_all() { select(0, length()); }

    // The word at the place, with the spaces that follow it.
    void select_word(int place);

    // Where the caret goes by one character or one word.
    int previous(int place) const { return nearest_place(place - 1); }
    int next(int place) const;
    int previous_word(int place) const;
    int next_word(int place) const { return skip_word_forward(next(place)); }

    // The place itself, or else the nearest one before it where the caret may stand.
    int nearest_place(int place) const;

private:
    bool splits_pair(int place) const;
    bool is_space(int place) const;
    int skip_word_back(int place) const;
    int skip_word_forward(int place) const;

    std::u16string text_;
    int anchor_ = 0;
    int caret_ = 0;
};

} // namespace skinner

#pragma once

#include "skinner/controls/edit_text.h"
#include "skinner/draw/canvas.h"
#include "skinner/draw/font.h"
#include "skinner/draw/picture.h"

#include <string>

namespace skinner {

// An EditText as it lies in a box, scrolled sideways. It borrows the text and the font, and serves
// for one paint or one measurement.
class EditView {
public:
    // A password character that is not 0 stands in for every character. `scroll` is where the text
    // starts, from the box's left edge: 0 or less.
    EditView(const EditText& content, char16_t password_char, const Font& font, Point position,
             Point size, int scroll);

    // Scrolls by whole characters, as little as shows the caret and leaves less than a character
    // unused. Answers the new scroll.
    int scroll_to_caret();

    // The place in the text that is nearest to the point.
    int place_at(Point point) const;

    // Halfway down the caret.
    Point caret_point() const;

    // The caret is drawn as an edge of the selection, which may be empty.
    void draw_selection(Canvas& canvas, const Picture& picture, bool caret_shown) const;
    void draw_text(Canvas& canvas, Color color, Color selection_color) const;

private:
    std::u16string shown(int from, int to) const;
    int width_before(int place) const { return font_.text_extent(shown(0, place)).x; }

    // From the box's left edge.
    int offset_of(int place) const { return scroll_ + width_before(place); }

    const EditText& content_;
    char16_t password_char_;
    const Font& font_;
    Point position_;
    Point size_;
    int scroll_;
};

} // namespace skinner

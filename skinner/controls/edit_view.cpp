#include "skinner/controls/edit_view.h"

#include "skinner/draw/text.h"

#include <algorithm>

namespace skinner {
namespace {

constexpr int caret_width = 1;

} // namespace

EditView::EditView(const EditText& content, char16_t password_char, const Font& font,
                   Point position, Point size, int scroll)
    : content_(content)
    , password_char_(password_char)
    , font_(font)
    , position_(position)
    , size_(size)
    , scroll_(scroll)
{
}

std::u16string EditView::shown(int from, int to) const
{
    if (password_char_ != 0)
        return std::u16string(content_.character_count(from, to), password_char_);
    return std::u16string(content_.part(from, to));
}

int EditView::scroll_to_caret()
{
    const int right_edge = size_.x - caret_width;
    scroll_ = std::min(std::max(scroll_, right_edge - width_before(content_.length())), 0);

    const int caret = offset_of(content_.caret());
    if (caret < 0)
        scroll_ -= caret;
    else if (caret > right_edge)
        scroll_ -= caret - right_edge;

    // The text moves by whole characters, so that the first one in sight is whole: the first place
    // at or beyond the left edge comes to it. The caret is such a place, so it stays in sight.
    int low = 0;
    int high = content_.length();
    while (low < high) {
        const int place = content_.nearest_place(low + (high - low) / 2);
        if (width_before(place) >= -scroll_)
            high = place;
        else
            low = content_.next(place);
    }
    scroll_ = -width_before(low);
    return scroll_;
}

// Bisects for the first character whose middle lies beyond the point.
int EditView::place_at(Point point) const
{
    const int x = point.x - position_.x - scroll_;
    int low = 0;
    int high = content_.length();
    while (low < high) {
        const int place = content_.nearest_place(low + (high - low) / 2);
        const int next = content_.next(place);
        if (x < (width_before(place) + width_before(next)) / 2)
            high = place;
        else
            low = next;
    }
    return low;
}

Point EditView::caret_point() const
{
    return position_ + Point{offset_of(content_.caret()), size_.y / 2};
}

void EditView::draw_selection(Canvas& canvas, const Picture& picture, bool caret_shown) const
{
    int left = offset_of(content_.selection_start());
    int right = offset_of(content_.selection_end());
    if (caret_shown)
        (content_.caret() < content_.anchor() ? left : right) += caret_width;
    left = std::max(left, 0);
    right = std::min(right, size_.x);
    picture.draw(canvas, position_ + Point{left, 0}, {right - left, size_.y});
}

// The parts are aligned on the caret, which is always in view, so that their boxes clip them.
void EditView::draw_text(Canvas& canvas, Color color, Color selection_color) const
{
    const auto draw_before_caret = [&](int from, int to, Color ink) {
        skinner::draw_text(font_, canvas, ink, shown(from, to), position_, {offset_of(to), size_.y},
                           HAlignment::Right, VAlignment::Center);
    };
    const auto draw_after_caret = [&](int from, int to, Color ink) {
        const Point offset = {offset_of(from), 0};
        skinner::draw_text(font_, canvas, ink, shown(from, to), position_ + offset, size_ - offset,
                           HAlignment::Left, VAlignment::Center);
    };
    draw_before_caret(content_.selection_start(), content_.caret(), selection_color);
    draw_before_caret(0, content_.selection_start(), color);
    draw_after_caret(content_.caret(), content_.selection_end(), selection_color);
    draw_after_caret(content_.selection_end(), content_.length(), color);
}

} // namespace skinner

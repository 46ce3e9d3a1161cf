#pragma once

// Anti-aliased text in the context's font and text colour. The background always shows through, and
// an ampersand is a character like any other.

#include "platform/gdi/handles.h"
#include "platform/geometry.h"

#include <functional>
#include <string>
#include <string_view>

constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;

// Breaks lines that are wider than the box: after a blank, beside a Chinese character, or within a
// word that does not fit by itself.
constexpr unsigned DT_WORDBREAK = 0x10;

// Line breaks in the text start no new line.
constexpr unsigned DT_SINGLELINE = 0x20;

// Draws nothing, and moves the box's right and bottom edges to those of the text.
constexpr unsigned DT_CALCRECT = 0x400;

// Draws the text aligned in the box and clipped to it. Gives the height of its lines; an empty text
// is one line.
int DrawTextW(HDC dc, std::u16string_view text, RECT& box, unsigned format);

namespace platform {

// The text where it is no wider than `width`; else its longest start that is no wider with "…"
// after it, cut between characters, and the "…". Widths must grow with the text, as they do
// without kerning.
std::u16string fitted_with_ellipsis(std::u16string_view text, int width,
                                    const std::function<int(std::u16string_view)>& width_of);

} // namespace platform

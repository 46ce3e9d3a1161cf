#pragma once

// A skin of plain colours, and a way to find them on the screen.

#include "tests/skinner/form_fixture.h"

#include <array>
#include <string>
#include <string_view>

namespace skinner {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

// A white form "Main" that fills the screen and holds `controls`. The skin has the font "body" and
// a picture for each of the colours above, and then the further `definitions`.
std::string plain_skin(std::string_view controls, std::string_view definitions = {});

// x, y, width and height.
using Box = std::array<int, 4>;

Box box_of(const Control& control);

// The smallest box in the form's window that holds every pixel of the colour; all 0 without one.
Box painted_box(FormFixture& fixture, COLORREF color);

// The same for the pixels that are neither white nor of any of the other pictures' colours.
Box text_box(FormFixture& fixture);

} // namespace skinner

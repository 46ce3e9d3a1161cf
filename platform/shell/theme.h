#pragma once

// The shell's colours, measures and lettering, and the few shapes that it draws.

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"

#include <string_view>

namespace platform::theme {

constexpr COLORREF bar = RGB(0x1F, 0x2A, 0x44);
constexpr COLORREF bar_line = RGB(0x3A, 0x46, 0x63);
constexpr COLORREF bar_muted = RGB(0x7F, 0x8A, 0xA3);
constexpr COLORREF accent = RGB(0x0F, 0x8B, 0x8D);
constexpr COLORREF accent_pressed = RGB(0x0B, 0x6B, 0x6D);
constexpr COLORREF surface = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF on_dark = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF text = RGB(0x1F, 0x29, 0x33);
constexpr COLORREF muted = RGB(0x6B, 0x77, 0x85);
constexpr COLORREF greyed = RGB(0xA3, 0xAC, 0xB8);
constexpr COLORREF line = RGB(0xD5, 0xDA, 0xE1);

// Lengths are given for a bar of 26 pixels, and grow and shrink with it.
int scaled(int length);

Font& regular_font();
Font& bold_font();

// One line, centred in the height of the box, and cut short with an ellipsis where it is too wide.
void draw_label(HDC dc, std::u16string_view label, RECT box, unsigned alignment, Font& font,
                COLORREF color);

void fill_rounded(HDC dc, const RECT& shape, int radius, COLORREF color);

enum class Symbol { Tick, Right, Up, Down };
void draw_symbol(HDC dc, Symbol symbol, POINT center, COLORREF color);

} // namespace platform::theme

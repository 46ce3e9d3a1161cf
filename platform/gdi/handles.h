#pragma once

// The handles of the drawing calls. A handle borrows: the calls that create an object give a
// std::unique_ptr to it. All drawing belongs to the UI thread.

namespace platform {
class Bitmap;
class DeviceContext;
class Font;
} // namespace platform

using HBITMAP = platform::Bitmap*;
using HDC = platform::DeviceContext*;
using HFONT = platform::Font*;

#pragma once

#include "tools/skin_compiler/picture_sheets.h"
#include "tools/skin_compiler/skin.h"

#include <cstdint>
#include <vector>

namespace skin_compiler {

// The bytes of the compiled skin. Throws SourceError at the first text that is out of reach.
std::vector<std::uint8_t> write_skin(const Skin& skin, const PictureSheets& sheets);

} // namespace skin_compiler

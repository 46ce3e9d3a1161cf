#pragma once

#include "tools/skin_compiler/skin.h"
#include "tools/skin_compiler/source.h"

namespace skin_compiler {

// Gives a source its meaning. A source with layouts is gone through once for each of them, and each
// time yields a variant of every form and kind. Throws SourceError.
Skin build_skin(const Block& source);

} // namespace skin_compiler

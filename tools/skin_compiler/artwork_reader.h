#pragma once

#include "tools/skin_compiler/artwork.h"
#include "tools/skin_compiler/statement_reader.h"

namespace skin_compiler {

// Applies one statement from the body of a picture: its size, its borders or a shape.
void read_into_artwork(StatementReader& reader, Artwork& artwork);

// Fails at `reader` when the finished artwork cannot be drawn.
void check_artwork(const StatementReader& reader, const Artwork& artwork);

} // namespace skin_compiler

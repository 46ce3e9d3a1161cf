#pragma once

#include "tools/skin_compiler/source.h"

#include <filesystem>

namespace skin_compiler {

// Writes the skin to `skin_file`, and its pictures beside it. Throws SourceError at a mistake in
// the source, before anything is written.
void compile(const Block& source, const std::filesystem::path& skin_file);

} // namespace skin_compiler

/*
 * Parses the source and compiles the result to the host file that stands for the device path.
 */
#include "tests/support/skin_fixture.h"

#include "tests/support/temporary_storage.h"
#include "tools/skin_compiler/compiler.h"

namespace test {

void install_skin(std::u16string_view path, std::string_view source)
{
    skin_compiler::compile(skin_compiler::parse_source(source, "source"), host_path(path));
}

} // namespace test

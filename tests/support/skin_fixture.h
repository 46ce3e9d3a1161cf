#pragma once

#include <string_view>

namespace test {

// Compiles a skin source, written as docs/skins.md describes, to the device path `path`, and puts
// its pictures beside it. Throws at a mistake in the source. It needs a TemporaryStorage. Pictures
// stay cached for as long as their skin is loaded, so give another skin another path.
void install_skin(std::u16string_view path, std::string_view source);

} // namespace test

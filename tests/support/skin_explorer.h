#pragma once

#include <string_view>

namespace test {

// Loads a skin that may be damaged in any way. When it is taken as valid, reads every property that
// it has, draws its pictures and measures with its fonts, and answers true. It needs a device that
// is switched on.
bool explore_skin(std::u16string_view path);

} // namespace test

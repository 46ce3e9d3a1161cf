#include "platform/shell/alert.h"

#include "platform/unicode.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void alert_and_terminate(std::u16string_view caption, std::u16string_view text)
{
    std::fprintf(stderr, "%s: %s\n", to_utf8(caption).c_str(), to_utf8(text).c_str());
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform

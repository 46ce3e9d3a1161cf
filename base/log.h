#pragma once

#include "base/text_ostream.h"

namespace os {

// The diagnostic log: "%app_full_name%.txt" while the registry value "Log" is not 0, otherwise a
// stream that discards. The switch is read at every call, so use the stream at once and never keep
// it.
liba::TextOStream& get_log();

} // namespace os

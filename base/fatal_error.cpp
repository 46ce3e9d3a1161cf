#include "base/fatal_error.h"

#include "base/log.h"
#include "platform/shell/alert.h"

namespace os {

void fatal_error(std::u16string_view place, std::u16string_view text)
{
    (get_log() << "Gluck: " << text << " @ " << place << "\n").flush();
    platform::alert_and_terminate(place, text);
}

} // namespace os

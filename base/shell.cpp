#include "base/shell.h"

#include "base/log.h"
#include "base/path.h"
#include "platform/shell/launcher.h"

namespace os {

bool execute_file(std::u16string_view file, std::u16string_view parameters)
{
    const std::u16string path = native_path(file);
    get_log() << "execute_file(" << path << ", " << native_path(parameters) << ")\n";
    return platform::open_document(path);
}

void open_url(std::u16string_view address)
{
    platform::open_address(address);
}

} // namespace os

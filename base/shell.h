#pragma once

#include <string_view>

namespace os {

// Opens a file with its default handler. The parameters are only logged: a document takes none.
bool execute_file(std::u16string_view file, std::u16string_view parameters = {});

void open_url(std::u16string_view address);

} // namespace os

#pragma once

// The clipboard holds text alone. It is the host's; without a host it is empty and stays so.

#include <string>
#include <string_view>

namespace platform {

std::u16string clipboard_text();
void set_clipboard_text(std::u16string_view text);

} // namespace platform

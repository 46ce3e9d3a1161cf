#include "base/clipboard.h"

#include "platform/windowing/clipboard.h"

#include <cstring>
#include <string>

namespace os {

ClipboardReader::ClipboardReader(ClipboardFormat format)
{
    if (format != ClipboardFormat::UnicodeText)
        return;
    if (const std::u16string text = platform::clipboard_text(); !text.empty()) {
        block_.resize((text.size() + 1) * sizeof(char16_t));
        std::memcpy(block_.data(), text.c_str(), block_.size());
    }
}

ClipboardWriter::ClipboardWriter(ClipboardFormat format, int size, bool empty_first)
{
    if (empty_first)
        platform::set_clipboard_text({});
    if (format == ClipboardFormat::UnicodeText && size > 0)
        block_.resize(size);
}

ClipboardWriter::~ClipboardWriter()
{
    if (!is_valid())
        return;
    std::u16string text(block_.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), block_.data(), text.size() * sizeof(char16_t));
    platform::set_clipboard_text(text.substr(0, text.find(u'\0')));
}

} // namespace os

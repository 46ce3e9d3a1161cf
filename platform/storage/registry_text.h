#pragma once

// How the registry file's bytes become lines and go back. A person's editor may have saved the file
// in UTF-16 or marked it as UTF-8, and with Windows' or the older Mac's line ends; it is written
// back as it came, mark and line ends and all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Encoding {
    Utf8,
    MarkedUtf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};

// Unix's, Windows' and the older Mac's. A file may mix them, and each ends a line wherever it
// stands.
enum class LineEnd {
    Lf,
    CrLf,
    Cr,
};

struct RegistryText {
    Encoding encoding = Encoding::Utf8;

    // Taken from the file's first line end. Every line is then written with it, the lines that the
    // file held too.
    LineEnd line_end = LineEnd::Lf;

    std::vector<std::string> lines; // UTF-8, without their line ends
};

// Nothing for bytes that are not text in the encoding that they claim, or no text at all, such as
// UTF-16 without its mark: what the program does not understand it must not rewrite. Text without
// a mark is taken as it is, as the device's code page is UTF-8.
std::optional<RegistryText> decode_registry_text(std::string_view bytes);

std::string encode_registry_text(const RegistryText& text);

} // namespace platform

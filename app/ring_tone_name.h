#pragma once

#include <string>
#include <string_view>

// What a ring tone may be called. The user finds it in the file list under the name that they
// typed, so that must be a name that the list shows and that the device keeps as it is.

// The name followed by ".mp3".
std::u16string ring_tone_file_name(std::u16string_view name);

// Whether the file of that name can be made and is listed. The device drops the dots and blanks at
// the end of a name, and hides a name that begins with a dot.
bool is_ring_tone_name(std::u16string_view name);

// A name that no file in `folder` has yet: the title of `source`, "_" and a number. A title that
// would make it too long for the storage loses characters at its end.
std::u16string propose_ring_tone_name(std::u16string_view folder, std::u16string_view source);

#pragma once

// Taking paths apart, joining and comparing them. Both "\" and "/" are separators.

#include <string>
#include <string_view>

namespace os {

// The index of the dot that begins the extension, or -1.
int find_extension_dot(std::u16string_view path);

std::u16string strip_trailing_separator(std::u16string_view path);
std::u16string strip_extension(std::u16string_view path);

// The parts of "\a\b.c" are "\a\", "b.c" and "c", and its title is "b".
std::u16string folder_part(std::u16string_view path);
std::u16string file_name_part(std::u16string_view path);
std::u16string extension_part(std::u16string_view path);
std::u16string file_title(std::u16string_view path);

// "\a\" for both "\a\b" and "\a\b\".
std::u16string parent_folder(std::u16string_view path);

std::u16string join_path(std::u16string_view folder, std::u16string_view name);

// Whether a file of that name can be made and is listed: it has no separator and no character that
// no file of the device can have, it fits the storage, and it does not begin with a dot.
bool is_listed_file_name(std::u16string_view name);

std::u16string to_lower(std::u16string_view text);

// The key by which paths compare: macros expanded, no trailing separator, lower case.
std::u16string normalize_path(std::u16string_view path);
bool is_same_path(std::u16string_view first, std::u16string_view second);

// The executable's full path.
std::u16string module_file_name();

// Replaces a leading "%app_full_name%", "%app_path%", "%app_name%", "%my_documents%", "%windows%",
// "%startup%", "%programs%", "%start_menu%" or "%program_files%", and turns every "/" into "\".
std::u16string expand_path_macros(std::u16string_view path);

// The form in which a path is handed to the device.
std::u16string native_path(std::u16string_view path);

} // namespace os

#include "base/path.h"

#include "platform/storage/volume.h"
#include "platform/unicode.h"

#include <algorithm>
#include <iterator>

namespace os {

namespace {

using platform::SpecialFolder;

struct PathMacro {
    std::u16string_view name;
    std::u16string (*value)();
};

template <SpecialFolder folder>
std::u16string special_folder()
{
    return platform::special_folder_path(folder);
}

constexpr PathMacro path_macros[] = {
    {u"%app_full_name%", module_file_name},
    {u"%app_path%", [] { return strip_trailing_separator(folder_part(module_file_name())); }},
    {u"%app_name%", [] { return file_name_part(module_file_name()); }},
    {u"%my_documents%", special_folder<SpecialFolder::Personal>},
    {u"%windows%", special_folder<SpecialFolder::Windows>},
    {u"%startup%", special_folder<SpecialFolder::Startup>},
    {u"%programs%", special_folder<SpecialFolder::Programs>},
    {u"%start_menu%", special_folder<SpecialFolder::StartMenu>},
    {u"%program_files%", special_folder<SpecialFolder::ProgramFiles>},
};

std::size_t file_name_start(std::u16string_view path)
{
    const std::size_t separator = path.find_last_of(u"\\/");
    return separator == std::u16string_view::npos ? 0 : separator + 1;
}

} // namespace

int find_extension_dot(std::u16string_view path)
{
    const std::size_t dot = path.rfind(u'.');
    if (dot == std::u16string_view::npos || dot < file_name_start(path))
        return -1;
    return static_cast<int>(dot);
}

std::u16string strip_trailing_separator(std::u16string_view path)
{
    if (path.ends_with(u'\\') || path.ends_with(u'/'))
        path.remove_suffix(1);
    return std::u16string(path);
}

std::u16string strip_extension(std::u16string_view path)
{
    const int dot = find_extension_dot(path);
    return std::u16string(dot < 0 ? path : path.substr(0, dot));
}

std::u16string folder_part(std::u16string_view path)
{
    return std::u16string(path.substr(0, file_name_start(path)));
}

std::u16string file_name_part(std::u16string_view path)
{
    return std::u16string(path.substr(file_name_start(path)));
}

std::u16string extension_part(std::u16string_view path)
{
    const int dot = find_extension_dot(path);
    return dot < 0 ? std::u16string() : std::u16string(path.substr(dot + 1));
}

std::u16string file_title(std::u16string_view path)
{
    return strip_extension(file_name_part(path));
}

std::u16string parent_folder(std::u16string_view path)
{
    return folder_part(strip_trailing_separator(path));
}

std::u16string join_path(std::u16string_view folder, std::u16string_view name)
{
    if (folder.empty())
        return std::u16string(name);
    return strip_trailing_separator(folder).append(u"\\").append(name);
}

bool is_listed_file_name(std::u16string_view name)
{
    return platform::is_listed_file_name(name);
}

std::u16string to_lower(std::u16string_view text)
{
    return platform::to_lower(text);
}

std::u16string normalize_path(std::u16string_view path)
{
    return to_lower(strip_trailing_separator(expand_path_macros(path)));
}

bool is_same_path(std::u16string_view first, std::u16string_view second)
{
    return normalize_path(first) == normalize_path(second);
}

std::u16string module_file_name()
{
    return platform::module_file_name();
}

std::u16string expand_path_macros(std::u16string_view path)
{
    std::u16string result;
    const auto macro = std::ranges::find_if(
        path_macros, [&](const PathMacro& candidate) { return path.starts_with(candidate.name); });
    if (macro != std::end(path_macros)) {
        result = macro->value();
        path.remove_prefix(macro->name.size());
    }
    std::ranges::replace_copy(path, std::back_inserter(result), u'/', u'\\');
    return result;
}

std::u16string native_path(std::u16string_view path)
{
    return expand_path_macros(path);
}

} // namespace os

#include "base/registry.h"

#include "base/log.h"
#include "platform/storage/registry.h"

#include <algorithm>

namespace os {

namespace {

constexpr std::u16string_view root_names[] = {u"HKEY_CLASSES_ROOT", u"HKEY_LOCAL_MACHINE",
                                              u"HKEY_USERS", u"HKEY_CURRENT_USER"};

std::optional<std::u16string> key_name(std::u16string_view path)
{
    const auto parts = registry_split_path(path);
    if (!parts)
        return std::nullopt;

    std::u16string key(parts->root);
    if (!parts->subkey.empty())
        key.append(u"\\").append(parts->subkey);
    return key;
}

} // namespace

std::optional<RegistryPath> registry_split_path(std::u16string_view path)
{
    for (const std::u16string_view root : root_names) {
        if (path.starts_with(root))
            return RegistryPath{root, path.substr(std::min(root.size() + 1, path.size()))};
    }
    return std::nullopt;
}

bool registry_write_string(std::u16string_view path, std::u16string_view name,
                           std::u16string_view text)
{
    const auto key = key_name(path);
    if (!key)
        return false;

    get_log() << "xxxxx 0\n";
    if (!platform::create_registry_key(*key))
        return false;

    get_log() << "xxxxx 1\n";
    const bool written = platform::write_registry_value(*key, name, std::u16string(text));
    get_log() << (written ? "xxxxx 3\n" : "xxxxx 2\n");
    return written;
}

bool registry_read_dword(std::u16string_view path, std::u16string_view name, std::uint32_t& value)
{
    const auto key = key_name(path);
    if (!key || !platform::create_registry_key(*key))
        return false;

    const auto stored = platform::read_registry_value(*key, name);
    if (stored && std::holds_alternative<std::uint32_t>(*stored))
        value = std::get<std::uint32_t>(*stored);
    return true;
}

} // namespace os

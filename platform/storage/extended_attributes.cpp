#include "platform/storage/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

// The kernel's layout of an access list: a 32-bit version, then entries of a 16-bit tag, 16-bit
// permissions and a 32-bit id, all little-endian.
constexpr std::size_t header_bytes = 4;
constexpr std::size_t entry_bytes = 8;
constexpr std::size_t permissions_offset = 2;
constexpr std::uint16_t own_group_tag = 0x04;
constexpr mode_t permission_bits = 07;

std::uint16_t u16_at(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// The offset of the own group's entry, if the list has one.
std::optional<std::size_t> own_group_entry(std::string_view access_list)
{
    for (std::size_t entry = header_bytes; entry + entry_bytes <= access_list.size();
         entry += entry_bytes) {
        if (u16_at(access_list, entry) == own_group_tag)
            return entry;
    }
    return std::nullopt;
}

// An attribute may grow between asking its size and reading it, so that is asked again.
std::optional<std::string> value_of(const std::filesystem::path& host, const std::string& name)
{
    for (;;) {
        const ssize_t size = lgetxattr(host.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(size, '\0');
        const ssize_t read = lgetxattr(host.c_str(), name.c_str(), value.data(), value.size());
        if (read >= 0) {
            value.resize(read);
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

} // namespace

std::vector<ExtendedAttribute> extended_attributes_of(const std::filesystem::path& host)
{
    std::string names;
    for (;;) {
        const ssize_t size = llistxattr(host.c_str(), nullptr, 0);
        if (size <= 0)
            return {};
        names.assign(size, '\0');
        const ssize_t listed = llistxattr(host.c_str(), names.data(), names.size());
        if (listed >= 0) {
            names.resize(listed);
            break;
        }
        if (errno != ERANGE)
            return {};
    }

    // The names follow each other, each ended by a NUL.
    std::vector<ExtendedAttribute> attributes;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find('\0', start), names.size());
        std::string name = names.substr(start, end - start);
        if (auto value = value_of(host, name))
            attributes.push_back({std::move(name), std::move(*value)});
        start = end + 1;
    }
    return attributes;
}

std::optional<mode_t> own_group_permissions(std::string_view access_list)
{
    const auto entry = own_group_entry(access_list);
    if (!entry)
        return std::nullopt;
    return u16_at(access_list, *entry + permissions_offset) & permission_bits;
}

std::string without_own_group_permissions(std::string access_list)
{
    if (const auto entry = own_group_entry(access_list)) {
        access_list[*entry + permissions_offset] = '\0';
        access_list[*entry + permissions_offset + 1] = '\0';
    }
    return access_list;
}

} // namespace platform
